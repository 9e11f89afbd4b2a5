VERSION 5.00
Begin VB.Form Form335
   Caption = "Form335"
   Icon = "Form335.frx":0000
End
Attribute VB_Name = "Form335"
Option Explicit
Declare Function GetTick335& Lib "kernel32" ()
Global Counter335 As Long
Global Const LIMIT335 = 100 ' upper bound
Dim mCount335 As Long, mName335$
Dim mGrid335(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load181_29(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call PrintLine191_22(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Load362_16(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Add335_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub465_6(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Sub127_32(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Sub496_23(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub AddItem335_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address229_1(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call FindNext283_16(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call LoadAll31_24(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Address335_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print68_24(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Load254_28(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call AddItem311_26(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print293_27(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Total241_39(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Find238_36(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub Total335_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub96_39(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Total111_1(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Sub442_5(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub SubTotal335_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print294_26(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Total302_14(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Sub322_29(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Load335_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext143_24(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Add372_36(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call FindNext171_20(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load239_31(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Add479_37(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call FindNext129_38(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Print335_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print459_17(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Print357_11(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Total477_19(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function PrintLine335_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub323_4(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Sub3_0(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Print242_6(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub Find335_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address118_16(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Address61_13(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call AddItem164_29(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load22_20(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call AddItem326_11(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call LoadAll360_19(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Add335_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load181_29(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call LoadAll172_3(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call PrintLine367_38(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub AddItem335_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address182_0(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Total243_13(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Add200_28(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Address335_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find82_0(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call AddItem86_35(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Find281_17(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal186_11(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call LoadAll270_37(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Find93_37(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub Total335_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext32_39(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call PrintLine276_21(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Print382_10(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub SubTotal335_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load357_21(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call SubTotal490_19(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Find58_36(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Load335_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine12_21(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Sub96_27(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Find55_27(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find81_1(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Print406_10(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Load6_12(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Print335_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub58_29(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call FindNext414_29(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Print234_2(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function PrintLine335_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine300_33(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call PrintLine439_2(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Total386_14(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub Find335_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem485_32(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Find433_9(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call PrintLine372_9(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext401_30(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Sub226_29(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Load228_6(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Add335_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print320_12(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call SubTotal208_25(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call LoadAll295_12(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub AddItem335_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add434_34(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call LoadAll244_15(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Total334_18(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Address335_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem156_1(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Sub472_11(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Sub323_16(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address178_16(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Print171_17(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Find488_38(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub Total335_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub374_25(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call SubTotal189_8(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Sub78_21(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub SubTotal335_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address6_32(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Address158_24(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call AddItem429_16(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Load335_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal193_28(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Print225_23(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Load217_17(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext410_9(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Total292_36(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Sub114_9(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Print335_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll476_23(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call SubTotal159_26(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Find19_15(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function PrintLine335_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add369_15(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Add423_33(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call AddItem487_18(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub Find335_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print455_33(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Total70_30(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call LoadAll480_7(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal363_38(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Sub495_36(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Load32_34(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Public Function Add335_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal185_36(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Add467_37(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call Address48_26(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Function
Sub AddItem335_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find487_39(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Total35_17(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call PrintLine45_12(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
Private Sub Address335_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add39_21(i) ' calls another
    mCount335 = mCount335 + 1
    total = total + x * 2 + Counter335
    total = total + x * 3 + Counter335
    Call Total470_14(i) ' calls another
    mCount335 = mCount335 + 5
    total = total + x * 6 + Counter335
    total = total + x * 7 + Counter335
    Call SubTotal255_14(i) ' calls another
    mCount335 = mCount335 + 9
    total = total + x * 10 + Counter335
    total = total + x * 11 + Counter335
End Sub
