VERSION 5.00
Begin VB.Form Form315
   Caption = "Form315"
   Icon = "Form315.frx":0000
End
Attribute VB_Name = "Form315"
Option Explicit
Declare Function GetTick315& Lib "kernel32" ()
Global Counter315 As Long
Global Const LIMIT315 = 100 ' upper bound
Dim mCount315 As Long, mName315$
Dim mGrid315(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add121_35(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call SubTotal21_8(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Find98_8(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Total315_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find271_15(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Find322_0(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Address89_21(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub SubTotal315_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total318_34(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call SubTotal44_9(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Find433_33(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Load315_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address312_2(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call SubTotal265_28(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Load252_18(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address49_13(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call LoadAll257_14(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call LoadAll54_25(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub Print315_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load269_25(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Address191_15(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Add109_35(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub PrintLine315_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal66_35(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call LoadAll427_24(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call PrintLine447_6(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Find315_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine454_11(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Print6_38(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Total376_36(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub134_37(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Sub304_11(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call SubTotal460_25(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Add315_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total270_22(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Add32_28(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Total251_29(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function AddItem315_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load167_19(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Sub261_18(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Print92_36(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub Address315_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem329_20(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call LoadAll32_35(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call FindNext182_9(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine240_21(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call AddItem163_18(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Add365_31(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Total315_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address140_6(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Address90_32(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Total50_14(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub SubTotal315_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem322_3(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Add367_29(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call LoadAll216_7(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Load315_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add291_33(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call FindNext15_8(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Load302_16(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add411_21(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Add452_16(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Total431_17(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub Print315_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll305_26(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call FindNext102_17(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call AddItem437_32(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub PrintLine315_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext139_28(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call SubTotal7_22(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Add106_14(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Find315_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub416_31(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Address157_25(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Sub487_20(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total442_6(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Address67_31(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Find394_0(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Add315_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print178_22(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Add118_38(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call PrintLine204_33(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function AddItem315_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine104_13(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call SubTotal360_5(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call FindNext203_24(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub Address315_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext292_31(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Add69_15(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call AddItem205_36(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub122_25(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call AddItem223_6(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Load30_12(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Total315_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub256_35(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call AddItem180_13(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Find313_9(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub SubTotal315_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load82_32(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call LoadAll394_9(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call LoadAll367_36(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Load315_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find119_35(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Sub169_2(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call LoadAll192_19(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext282_17(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call PrintLine42_27(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call SubTotal234_11(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub Print315_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address350_12(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Find43_39(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call AddItem63_34(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub PrintLine315_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address219_11(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Print225_35(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Sub497_22(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Find315_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load343_11(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call LoadAll182_5(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call PrintLine364_17(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print191_21(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call FindNext68_27(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Load35_7(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Add315_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll158_29(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Add18_18(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Add236_16(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function AddItem315_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll493_18(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call FindNext78_29(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Total386_38(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub Address315_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find106_36(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Print306_2(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Add297_15(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext296_3(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call PrintLine235_2(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call FindNext200_3(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Public Function Total315_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll57_34(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Load75_39(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Load453_33(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Function
Sub SubTotal315_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine493_20(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call Total179_29(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Total85_39(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
Private Sub Load315_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine385_20(i) ' calls another
    mCount315 = mCount315 + 1
    total = total + x * 2 + Counter315
    total = total + x * 3 + Counter315
    Call LoadAll485_2(i) ' calls another
    mCount315 = mCount315 + 5
    total = total + x * 6 + Counter315
    total = total + x * 7 + Counter315
    Call Add420_0(i) ' calls another
    mCount315 = mCount315 + 9
    total = total + x * 10 + Counter315
    total = total + x * 11 + Counter315
End Sub
