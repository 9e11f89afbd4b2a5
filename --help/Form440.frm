VERSION 5.00
Begin VB.Form Form440
   Caption = "Form440"
   Icon = "Form440.frx":0000
End
Attribute VB_Name = "Form440"
Option Explicit
Declare Function GetTick440& Lib "kernel32" ()
Global Counter440 As Long
Global Const LIMIT440 = 100 ' upper bound
Dim mCount440 As Long, mName440$
Dim mGrid440(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine296_13(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call SubTotal281_36(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Total381_19(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function PrintLine440_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem18_19(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call SubTotal303_26(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call PrintLine217_20(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub Find440_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub217_2(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call LoadAll2_29(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call SubTotal38_3(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub FindNext440_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load309_33(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call LoadAll225_10(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Add351_21(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal78_35(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call PrintLine412_29(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Load342_24(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub AddItem440_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find343_27(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call FindNext21_26(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call LoadAll331_0(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub Address440_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total379_21(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Sub365_34(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call FindNext491_36(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function Sub440_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print105_11(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Address338_0(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Address21_5(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find437_17(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call AddItem358_39(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Find160_6(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub SubTotal440_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem103_6(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Total188_20(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Add176_4(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function Load440_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load493_5(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Sub469_2(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Load459_3(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub LoadAll440_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll474_37(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Sub70_17(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Print105_35(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add355_29(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call SubTotal246_35(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Sub241_14(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function PrintLine440_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address339_11(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Total121_15(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Print314_18(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub Find440_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll456_7(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Load163_11(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Load436_38(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub FindNext440_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem318_19(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Find86_8(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call PrintLine136_29(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal360_17(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Total364_36(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Sub192_15(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub AddItem440_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address296_18(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Load473_25(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Sub379_32(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub Address440_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print426_2(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call AddItem464_5(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Add182_22(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function Sub440_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem475_18(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call AddItem205_24(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Print88_28(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine159_30(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call LoadAll37_30(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call PrintLine229_20(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub SubTotal440_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine438_15(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Find82_0(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call PrintLine191_10(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function Load440_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find15_19(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Sub336_39(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Add109_23(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub LoadAll440_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext213_26(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call SubTotal466_31(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call SubTotal64_13(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load352_38(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call LoadAll144_31(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Sub59_28(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function PrintLine440_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem70_27(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Load203_19(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call PrintLine239_34(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub Find440_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext410_21(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Load475_11(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Address307_19(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub FindNext440_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print14_6(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Print296_0(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Address64_34(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total441_7(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call SubTotal439_34(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Print41_39(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub AddItem440_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total413_11(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call PrintLine478_23(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Total78_22(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub Address440_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address335_3(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call LoadAll176_35(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call FindNext109_10(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function Sub440_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find266_32(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call FindNext493_10(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Print204_8(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine73_8(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call SubTotal130_31(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call LoadAll333_22(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub SubTotal440_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find472_6(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Find89_29(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Add114_18(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function Load440_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add248_28(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Add389_31(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Find333_13(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub LoadAll440_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal380_9(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Find285_1(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call FindNext165_38(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address141_17(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call PrintLine425_4(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Find394_24(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Public Function PrintLine440_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find45_13(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call AddItem367_6(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Print428_24(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Function
Sub Find440_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext41_30(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call Find231_19(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Load93_9(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
Private Sub FindNext440_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub99_36(i) ' calls another
    mCount440 = mCount440 + 1
    total = total + x * 2 + Counter440
    total = total + x * 3 + Counter440
    Call SubTotal147_14(i) ' calls another
    mCount440 = mCount440 + 5
    total = total + x * 6 + Counter440
    total = total + x * 7 + Counter440
    Call Load143_7(i) ' calls another
    mCount440 = mCount440 + 9
    total = total + x * 10 + Counter440
    total = total + x * 11 + Counter440
End Sub
