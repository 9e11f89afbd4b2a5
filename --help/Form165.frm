VERSION 5.00
Begin VB.Form Form165
   Caption = "Form165"
   Icon = "Form165.frx":0000
End
Attribute VB_Name = "Form165"
Option Explicit
Declare Function GetTick165& Lib "kernel32" ()
Global Counter165 As Long
Global Const LIMIT165 = 100 ' upper bound
Dim mCount165 As Long, mName165$
Dim mGrid165(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext139_4(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Load117_9(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call SubTotal479_6(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Find165_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load301_29(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Address398_12(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Find366_28(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub FindNext165_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address203_39(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call AddItem316_9(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Address393_5(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Add165_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal254_15(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call LoadAll77_26(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Find430_24(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub66_33(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Sub195_0(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Load84_6(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub Address165_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem243_10(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call PrintLine366_15(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Print412_4(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Sub165_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print97_19(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Total382_18(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call PrintLine389_28(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Total165_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal426_35(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call SubTotal449_0(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Find29_17(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem92_5(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Add362_34(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Print148_28(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Load165_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add390_6(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call SubTotal482_15(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Add85_35(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function LoadAll165_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine177_0(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call AddItem52_33(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call PrintLine250_11(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub Print165_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add42_18(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Print343_13(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Find96_34(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal376_13(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Sub489_30(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call LoadAll47_8(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Find165_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub306_9(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call PrintLine30_15(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call AddItem264_1(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub FindNext165_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub169_26(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call PrintLine416_13(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Total364_12(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Add165_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print446_30(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Add71_25(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Sub91_20(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll405_10(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call PrintLine489_36(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Add461_19(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub Address165_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address125_21(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Sub218_37(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Print5_3(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Sub165_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address329_33(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Print468_32(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Add230_22(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Total165_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine199_2(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Find479_11(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Address97_1(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find68_14(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call AddItem35_38(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call PrintLine457_32(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Load165_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem359_38(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Load115_23(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call FindNext404_39(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function LoadAll165_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print212_12(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Address264_26(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call LoadAll326_17(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub Print165_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address83_3(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Total137_11(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call AddItem94_15(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load362_4(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call AddItem180_25(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Load243_39(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Find165_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address351_23(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call SubTotal317_36(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Total443_17(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub FindNext165_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem59_2(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call FindNext71_24(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call AddItem119_38(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Add165_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address339_35(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Total24_4(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Total478_6(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find121_33(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Address160_22(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Sub289_26(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub Address165_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print434_6(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Load79_35(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call PrintLine339_30(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Sub165_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem376_33(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Total49_39(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Load420_6(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Total165_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total160_0(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Total111_13(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call FindNext199_4(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine90_15(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Address79_31(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Add102_6(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Load165_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll257_26(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Sub279_24(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call LoadAll17_2(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function LoadAll165_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine435_18(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Print408_8(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Print148_16(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub Print165_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem439_18(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call AddItem433_12(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Find282_28(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine179_22(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call Find33_1(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call AddItem58_15(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Public Function Find165_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub56_7(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call LoadAll382_33(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call PrintLine76_29(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Function
Sub FindNext165_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address438_8(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call AddItem311_14(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call Find449_17(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
Private Sub Add165_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total224_8(i) ' calls another
    mCount165 = mCount165 + 1
    total = total + x * 2 + Counter165
    total = total + x * 3 + Counter165
    Call PrintLine308_25(i) ' calls another
    mCount165 = mCount165 + 5
    total = total + x * 6 + Counter165
    total = total + x * 7 + Counter165
    Call SubTotal456_5(i) ' calls another
    mCount165 = mCount165 + 9
    total = total + x * 10 + Counter165
    total = total + x * 11 + Counter165
End Sub
