VERSION 5.00
Begin VB.Form Form320
   Caption = "Form320"
   Icon = "Form320.frx":0000
End
Attribute VB_Name = "Form320"
Option Explicit
Declare Function GetTick320& Lib "kernel32" ()
Global Counter320 As Long
Global Const LIMIT320 = 100 ' upper bound
Dim mCount320 As Long, mName320$
Dim mGrid320(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load486_0(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Address241_37(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Add462_18(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function PrintLine320_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add209_7(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Sub395_28(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Find30_16(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub Find320_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print269_15(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Find232_18(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Total271_21(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub FindNext320_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine206_7(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Load141_9(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Total83_5(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine376_29(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Find186_28(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call AddItem403_18(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub AddItem320_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load73_29(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Total382_30(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Find130_24(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub Address320_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load421_29(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call PrintLine32_37(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Sub81_18(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function Sub320_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address381_17(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call FindNext465_38(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Print437_39(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub296_19(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Total6_22(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call AddItem495_34(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub SubTotal320_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine211_38(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call PrintLine4_5(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call FindNext222_17(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function Load320_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal429_32(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Sub339_24(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call AddItem28_33(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub LoadAll320_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total33_31(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Find181_33(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Total16_24(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal387_14(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Total8_32(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Add5_31(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function PrintLine320_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load222_24(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call AddItem278_23(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Find327_19(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub Find320_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load301_5(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call SubTotal240_5(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Total352_12(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub FindNext320_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total165_31(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Address18_8(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Find144_22(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find332_14(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Print32_24(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Print109_7(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub AddItem320_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub382_5(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Total384_16(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Total21_31(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub Address320_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal432_29(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Find464_38(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Add24_36(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function Sub320_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print79_1(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call LoadAll103_24(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Load365_13(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext68_39(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Address463_7(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call PrintLine249_36(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub SubTotal320_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print440_12(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call LoadAll281_14(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call SubTotal294_11(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function Load320_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub219_36(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Add129_15(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Sub459_24(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub LoadAll320_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add326_22(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Load337_5(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Add103_5(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine492_9(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call AddItem42_31(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Load150_12(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function PrintLine320_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub14_13(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Address73_25(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Add213_39(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub Find320_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load128_10(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Load270_24(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Find149_17(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub FindNext320_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address389_33(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Add117_15(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call FindNext418_37(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem73_36(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Load219_3(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Load45_21(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub AddItem320_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print364_16(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Add139_29(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call FindNext135_20(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub Address320_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add339_9(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Add355_29(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Load66_12(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function Sub320_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add27_9(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Add35_1(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Find13_21(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address83_27(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Total134_14(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call PrintLine45_12(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub SubTotal320_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address475_7(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Print152_0(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call SubTotal440_33(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function Load320_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal171_38(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Address146_36(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call AddItem339_22(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub LoadAll320_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load491_7(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call SubTotal220_37(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call Total391_9(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print268_4(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Find243_7(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call SubTotal14_15(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Public Function PrintLine320_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total472_24(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call LoadAll161_14(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call FindNext193_22(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Function
Sub Find320_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal286_7(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Address396_2(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call FindNext413_18(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
Private Sub FindNext320_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem385_24(i) ' calls another
    mCount320 = mCount320 + 1
    total = total + x * 2 + Counter320
    total = total + x * 3 + Counter320
    Call Find457_9(i) ' calls another
    mCount320 = mCount320 + 5
    total = total + x * 6 + Counter320
    total = total + x * 7 + Counter320
    Call PrintLine286_11(i) ' calls another
    mCount320 = mCount320 + 9
    total = total + x * 10 + Counter320
    total = total + x * 11 + Counter320
End Sub
