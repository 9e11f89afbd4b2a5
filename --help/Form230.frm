VERSION 5.00
Begin VB.Form Form230
   Caption = "Form230"
   Icon = "Form230.frx":0000
End
Attribute VB_Name = "Form230"
Option Explicit
Declare Function GetTick230& Lib "kernel32" ()
Global Counter230 As Long
Global Const LIMIT230 = 100 ' upper bound
Dim mCount230 As Long, mName230$
Dim mGrid230(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add88_8(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Load2_16(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call SubTotal370_31(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Sub230_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find120_34(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Add129_39(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call AddItem6_31(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub Total230_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load482_16(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Address463_7(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call LoadAll369_34(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub SubTotal230_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add36_0(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call SubTotal41_0(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call SubTotal195_2(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal446_3(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call LoadAll456_31(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Total174_10(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub LoadAll230_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub185_10(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Print146_6(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Print438_38(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub Print230_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address468_14(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Sub202_5(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call FindNext226_13(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function PrintLine230_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine42_3(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call LoadAll282_37(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Sub119_16(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print288_20(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call SubTotal109_16(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Address75_11(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub FindNext230_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub309_18(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Print188_36(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call FindNext69_14(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Add230_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find151_39(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call FindNext120_35(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call SubTotal117_8(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub AddItem230_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine415_14(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Load289_29(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Load57_33(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total263_17(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call AddItem42_31(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Sub148_35(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Sub230_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load390_12(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Sub452_19(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Sub2_1(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub Total230_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll103_36(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Total429_31(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Load54_0(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub SubTotal230_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find143_35(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call AddItem114_19(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call FindNext80_39(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine379_2(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call LoadAll383_8(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call AddItem199_30(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub LoadAll230_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext402_5(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call AddItem230_35(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call PrintLine365_16(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub Print230_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add102_6(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Total142_30(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call SubTotal405_32(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function PrintLine230_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll407_32(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call PrintLine320_37(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Load203_7(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem351_10(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Address301_1(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call FindNext323_24(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub FindNext230_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine124_5(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Find429_13(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Print338_18(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Add230_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine301_8(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Load65_1(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Sub20_31(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub AddItem230_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find291_7(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Find43_15(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Find96_22(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext92_27(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Sub392_31(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Sub472_23(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Sub230_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print193_19(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Print221_3(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call FindNext460_19(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub Total230_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal58_31(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call FindNext321_38(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call AddItem356_29(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub SubTotal230_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add145_11(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Find395_23(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call AddItem73_12(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print330_14(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Sub122_13(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call FindNext327_8(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub LoadAll230_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add321_27(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Total40_36(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call SubTotal53_24(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub Print230_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext462_29(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call FindNext443_0(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Load28_26(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function PrintLine230_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address287_39(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Find110_8(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Load82_32(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext496_19(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call PrintLine372_21(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Add488_4(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub FindNext230_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal359_30(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Address461_33(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Load40_14(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Add230_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total395_29(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Find165_13(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Address116_18(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub AddItem230_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll57_34(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Load225_33(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Add117_3(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total213_31(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Load198_24(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Load63_3(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Public Function Sub230_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find96_22(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call PrintLine305_4(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call SubTotal41_12(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Function
Sub Total230_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext58_37(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call Print167_21(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call Add275_1(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
Private Sub SubTotal230_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal343_34(i) ' calls another
    mCount230 = mCount230 + 1
    total = total + x * 2 + Counter230
    total = total + x * 3 + Counter230
    Call PrintLine405_12(i) ' calls another
    mCount230 = mCount230 + 5
    total = total + x * 6 + Counter230
    total = total + x * 7 + Counter230
    Call PrintLine391_26(i) ' calls another
    mCount230 = mCount230 + 9
    total = total + x * 10 + Counter230
    total = total + x * 11 + Counter230
End Sub
