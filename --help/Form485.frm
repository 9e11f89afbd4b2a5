VERSION 5.00
Begin VB.Form Form485
   Caption = "Form485"
   Icon = "Form485.frx":0000
End
Attribute VB_Name = "Form485"
Option Explicit
Declare Function GetTick485& Lib "kernel32" ()
Global Counter485 As Long
Global Const LIMIT485 = 100 ' upper bound
Dim mCount485 As Long, mName485$
Dim mGrid485(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem287_26(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Print421_31(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Find107_11(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Load485_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address68_18(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call AddItem178_3(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call PrintLine306_27(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub LoadAll485_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal160_25(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Address28_10(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call AddItem39_10(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Print485_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine399_30(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Address456_26(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Add101_7(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print143_33(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Find105_1(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call LoadAll478_9(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub Find485_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub37_2(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Find79_15(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Total484_0(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub FindNext485_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal59_18(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Load470_4(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Print165_23(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Add485_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total123_1(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Address493_37(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Total66_22(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem222_19(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call AddItem204_1(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Add304_20(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Address485_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine415_2(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call FindNext464_3(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Address366_20(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Sub485_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address85_37(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Sub295_20(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Total313_15(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub Total485_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal437_36(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Add378_6(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Print186_26(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem165_16(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Total30_22(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Load140_10(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Load485_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find9_1(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Add279_33(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call PrintLine62_19(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub LoadAll485_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add237_39(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Load168_18(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call FindNext418_37(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Print485_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total316_36(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call LoadAll252_31(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Add291_33(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print280_28(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Add284_28(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Sub373_26(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub Find485_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine200_37(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Load387_27(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call AddItem12_37(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub FindNext485_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print2_6(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Total199_9(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Total157_27(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Add485_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal121_4(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call AddItem380_17(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Sub146_13(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add63_33(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call PrintLine406_35(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call AddItem153_4(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Address485_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add440_4(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Find146_8(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Sub144_39(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Sub485_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print83_9(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Find477_25(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Find378_4(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub Total485_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load229_29(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Load352_14(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Sub163_32(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal357_8(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call SubTotal175_10(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call FindNext106_37(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Load485_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load442_8(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call AddItem22_3(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call FindNext236_15(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub LoadAll485_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add154_2(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call SubTotal33_32(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call LoadAll23_20(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Print485_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load327_15(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Total109_27(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call LoadAll343_36(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub373_26(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call LoadAll304_27(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call SubTotal305_12(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub Find485_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll313_30(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call SubTotal178_19(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call LoadAll389_14(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub FindNext485_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal401_12(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Print51_17(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call AddItem323_26(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Add485_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print420_8(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Add346_38(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call PrintLine225_12(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total484_12(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call FindNext478_37(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call SubTotal356_9(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Address485_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext345_14(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Print161_3(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Add54_30(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Sub485_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext90_5(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Total86_26(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Sub467_4(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub Total485_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load3_27(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call FindNext126_17(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call LoadAll293_26(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address433_37(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call LoadAll121_6(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call AddItem127_18(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Public Function Load485_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total124_12(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call SubTotal242_39(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call LoadAll214_21(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Function
Sub LoadAll485_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal279_38(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call Print295_1(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call SubTotal125_24(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
Private Sub Print485_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add52_32(i) ' calls another
    mCount485 = mCount485 + 1
    total = total + x * 2 + Counter485
    total = total + x * 3 + Counter485
    Call FindNext32_27(i) ' calls another
    mCount485 = mCount485 + 5
    total = total + x * 6 + Counter485
    total = total + x * 7 + Counter485
    Call Find185_17(i) ' calls another
    mCount485 = mCount485 + 9
    total = total + x * 10 + Counter485
    total = total + x * 11 + Counter485
End Sub
