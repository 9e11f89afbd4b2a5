VERSION 5.00
Begin VB.Form Form75
   Caption = "Form75"
   Icon = "Form75.frx":0000
End
Attribute VB_Name = "Form75"
Option Explicit
Declare Function GetTick75& Lib "kernel32" ()
Global Counter75 As Long
Global Const LIMIT75 = 100 ' upper bound
Dim mCount75 As Long, mName75$
Dim mGrid75(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address399_23(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call LoadAll140_11(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Print238_10(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Total75_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem82_39(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Sub432_3(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Add141_15(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub SubTotal75_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem332_5(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Add161_19(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Add151_29(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Load75_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add5_7(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call AddItem446_35(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call FindNext262_1(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add103_29(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Total235_21(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Sub310_5(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub Print75_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print98_18(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Add148_20(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Sub357_30(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub PrintLine75_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address43_19(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Find92_26(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Address298_4(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Find75_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print309_11(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call FindNext105_38(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call SubTotal260_21(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add72_36(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Address191_15(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Print424_16(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Add75_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load340_14(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Add108_12(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Address411_23(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function AddItem75_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add189_27(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Add341_31(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Total297_7(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub Address75_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total341_23(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Load157_29(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Print436_4(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub227_28(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Find351_31(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Add127_5(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Total75_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find2_32(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call FindNext204_35(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call PrintLine368_13(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub SubTotal75_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add330_6(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Find209_5(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call PrintLine453_24(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Load75_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem166_27(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Add36_12(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call SubTotal476_9(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine433_32(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call AddItem226_3(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call AddItem303_34(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub Print75_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find498_28(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Print329_15(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Total304_36(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub PrintLine75_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load363_15(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call LoadAll255_16(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Load55_11(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Find75_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address228_2(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Total73_15(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Total446_14(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print256_16(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Add259_17(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call AddItem239_2(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Add75_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll70_9(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call PrintLine36_21(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Add41_7(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function AddItem75_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find80_2(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call PrintLine463_2(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call FindNext435_32(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub Address75_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address14_12(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call FindNext59_0(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Address28_22(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total480_16(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call SubTotal63_2(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call LoadAll287_32(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Total75_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find360_34(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Sub360_39(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Sub429_6(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub SubTotal75_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load159_3(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call SubTotal160_25(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Find394_36(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Load75_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address162_20(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Total372_28(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Sub113_22(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem48_1(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Total109_39(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Add271_29(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub Print75_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine473_16(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Address488_18(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Load60_18(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub PrintLine75_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add411_9(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call FindNext413_30(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call SubTotal346_7(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Find75_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal496_25(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Find491_35(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call AddItem12_25(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine440_1(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Find379_15(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call LoadAll253_18(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Add75_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem80_5(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Total330_22(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call AddItem117_28(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function AddItem75_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find358_0(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Sub381_30(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call LoadAll177_10(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub Address75_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine383_22(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Address96_14(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call AddItem221_20(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load344_34(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call PrintLine81_12(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call LoadAll177_10(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Public Function Total75_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print7_1(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call AddItem276_25(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call PrintLine218_7(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Function
Sub SubTotal75_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find216_34(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Total21_7(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Print481_7(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
Private Sub Load75_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem440_5(i) ' calls another
    mCount75 = mCount75 + 1
    total = total + x * 2 + Counter75
    total = total + x * 3 + Counter75
    Call Sub183_0(i) ' calls another
    mCount75 = mCount75 + 5
    total = total + x * 6 + Counter75
    total = total + x * 7 + Counter75
    Call Add321_15(i) ' calls another
    mCount75 = mCount75 + 9
    total = total + x * 10 + Counter75
    total = total + x * 11 + Counter75
End Sub
