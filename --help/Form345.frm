VERSION 5.00
Begin VB.Form Form345
   Caption = "Form345"
   Icon = "Form345.frx":0000
End
Attribute VB_Name = "Form345"
Option Explicit
Declare Function GetTick345& Lib "kernel32" ()
Global Counter345 As Long
Global Const LIMIT345 = 100 ' upper bound
Dim mCount345 As Long, mName345$
Dim mGrid345(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find9_1(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Address390_20(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Load282_0(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Find345_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem460_9(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call PrintLine247_38(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Address490_16(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub FindNext345_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load19_11(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Sub333_30(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Add70_38(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Add345_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub205_26(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Print289_7(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call PrintLine370_23(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load429_9(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Find282_4(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call AddItem96_1(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub Address345_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub376_35(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Load451_35(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Find131_23(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Sub345_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal84_5(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Add454_2(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call PrintLine117_0(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Total345_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine149_16(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Address198_20(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call LoadAll476_23(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address412_10(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Add156_12(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call PrintLine11_34(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Load345_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal291_2(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Add463_29(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Load150_0(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function LoadAll345_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address105_17(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Sub292_11(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call PrintLine238_35(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub Print345_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find445_21(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Address347_15(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call SubTotal413_12(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find335_11(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Sub266_25(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Address295_19(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Find345_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll16_39(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Sub15_0(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Print234_2(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub FindNext345_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub181_2(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call LoadAll28_15(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Add92_28(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Add345_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total304_12(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Load332_34(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Sub10_17(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal474_35(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Load174_0(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call LoadAll112_15(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub Address345_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll142_33(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Sub3_0(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Load21_21(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Sub345_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address401_21(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Find97_33(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call AddItem362_11(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Total345_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext410_9(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Address461_9(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Add46_26(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext297_14(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call SubTotal210_11(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Add275_25(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Load345_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print96_32(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call LoadAll144_19(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Address354_20(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function LoadAll345_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find270_16(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call FindNext51_32(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Address399_35(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub Print345_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add211_17(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call PrintLine322_35(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Sub438_33(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load263_19(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Sub313_14(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Address257_21(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Find345_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem172_21(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call LoadAll467_8(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Total76_0(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub FindNext345_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub74_1(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Print37_31(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call SubTotal102_35(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Add345_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll390_1(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call AddItem224_5(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call LoadAll218_29(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub301_26(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call SubTotal62_3(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Total181_27(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub Address345_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub205_2(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call SubTotal285_8(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Add396_24(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Sub345_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll150_37(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call FindNext328_7(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call FindNext318_29(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Total345_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal415_34(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Address466_4(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Address433_1(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub276_3(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Add189_15(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Find165_1(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Load345_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total231_37(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call FindNext82_1(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Address191_15(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function LoadAll345_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal55_34(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Total52_12(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call SubTotal142_19(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub Print345_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print430_34(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call FindNext223_28(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Print400_4(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total24_4(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Sub59_4(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Add467_37(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Public Function Find345_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add484_32(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call PrintLine383_10(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Find457_9(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Function
Sub FindNext345_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print457_7(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call FindNext488_27(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call PrintLine129_36(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
Private Sub Add345_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem479_26(i) ' calls another
    mCount345 = mCount345 + 1
    total = total + x * 2 + Counter345
    total = total + x * 3 + Counter345
    Call Load176_22(i) ' calls another
    mCount345 = mCount345 + 5
    total = total + x * 6 + Counter345
    total = total + x * 7 + Counter345
    Call Total22_6(i) ' calls another
    mCount345 = mCount345 + 9
    total = total + x * 10 + Counter345
    total = total + x * 11 + Counter345
End Sub
