VERSION 5.00
Begin VB.Form Form90
   Caption = "Form90"
   Icon = "Form90.frx":0000
End
Attribute VB_Name = "Form90"
Option Explicit
Declare Function GetTick90& Lib "kernel32" ()
Global Counter90 As Long
Global Const LIMIT90 = 100 ' upper bound
Dim mCount90 As Long, mName90$
Dim mGrid90(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine310_11(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call PrintLine369_12(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call SubTotal48_17(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function LoadAll90_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal349_28(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Sub357_18(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Add397_11(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub Print90_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine322_35(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Find14_8(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Load376_14(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub PrintLine90_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext92_39(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call AddItem205_36(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call FindNext455_36(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll37_18(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Total495_25(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Find61_9(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub FindNext90_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal254_39(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call SubTotal99_26(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call FindNext265_34(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub Add90_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine352_29(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call FindNext274_25(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Load262_32(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function AddItem90_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print210_14(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Print165_23(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Total289_27(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine468_21(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Print269_27(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call AddItem301_0(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub Sub90_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext426_17(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call LoadAll122_17(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Add265_23(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function Total90_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address446_0(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Sub84_15(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call LoadAll83_20(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub SubTotal90_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address208_10(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call PrintLine326_31(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Find177_37(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine78_3(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Address462_8(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Total496_24(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function LoadAll90_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load470_28(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Load31_35(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Add194_34(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub Print90_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find201_13(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Address366_20(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call FindNext148_31(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub PrintLine90_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add122_34(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Find384_10(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Print73_31(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub16_11(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call LoadAll55_36(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call LoadAll274_33(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub FindNext90_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine366_27(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Sub23_28(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Add442_14(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub Add90_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address107_39(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Total124_12(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Find402_4(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function AddItem90_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load260_34(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call SubTotal202_19(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call SubTotal449_24(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find292_30(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call SubTotal334_31(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Total266_26(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub Sub90_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext93_2(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Total354_10(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Address338_0(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function Total90_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal228_17(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Print434_30(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Find70_36(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub SubTotal90_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total139_9(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call PrintLine265_20(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Total201_31(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub110_25(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call AddItem423_10(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call LoadAll242_5(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function LoadAll90_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find202_24(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Total262_30(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Find295_39(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub Print90_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address470_36(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call AddItem268_21(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call SubTotal147_38(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub PrintLine90_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address493_1(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call LoadAll435_4(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Print8_24(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add309_3(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Load323_31(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call FindNext468_35(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub FindNext90_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal356_21(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Address183_23(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call AddItem291_34(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub Add90_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll335_32(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Address498_20(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call PrintLine47_10(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function AddItem90_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub126_33(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Address494_36(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call SubTotal263_30(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print261_35(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Address457_1(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call PrintLine293_4(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub Sub90_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add322_14(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call LoadAll212_35(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call SubTotal257_12(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function Total90_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total86_14(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Address55_7(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Add152_16(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub SubTotal90_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub483_36(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call LoadAll39_16(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Print103_1(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load389_25(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Add237_3(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Sub118_29(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Public Function LoadAll90_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal65_24(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call FindNext302_33(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call FindNext164_15(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Function
Sub Print90_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll413_26(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Total259_33(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call AddItem389_8(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
Private Sub PrintLine90_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine178_35(i) ' calls another
    mCount90 = mCount90 + 1
    total = total + x * 2 + Counter90
    total = total + x * 3 + Counter90
    Call Address38_36(i) ' calls another
    mCount90 = mCount90 + 5
    total = total + x * 6 + Counter90
    total = total + x * 7 + Counter90
    Call Address125_21(i) ' calls another
    mCount90 = mCount90 + 9
    total = total + x * 10 + Counter90
    total = total + x * 11 + Counter90
End Sub
