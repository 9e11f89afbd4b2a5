VERSION 5.00
Begin VB.Form Form360
   Caption = "Form360"
   Icon = "Form360.frx":0000
End
Attribute VB_Name = "Form360"
Option Explicit
Declare Function GetTick360& Lib "kernel32" ()
Global Counter360 As Long
Global Const LIMIT360 = 100 ' upper bound
Dim mCount360 As Long, mName360$
Dim mGrid360(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal39_2(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Total379_33(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call PrintLine153_12(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function AddItem360_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find226_0(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Sub372_39(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Add135_21(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub Address360_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find430_24(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Total68_32(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call PrintLine468_33(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Sub360_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total458_38(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Add281_31(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Find69_1(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll451_36(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call LoadAll325_30(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Print257_39(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub SubTotal360_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub251_16(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Total106_6(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Print55_1(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Load360_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print215_9(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call FindNext489_38(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call SubTotal174_35(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function LoadAll360_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find160_6(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Total446_38(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Total231_1(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load295_11(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Total407_29(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Load261_9(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub PrintLine360_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add286_26(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call SubTotal229_16(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call LoadAll471_4(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function Find360_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print150_2(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call LoadAll80_35(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Total95_29(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub FindNext360_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load252_30(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call LoadAll433_30(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Address26_36(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal159_26(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Load429_9(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Total10_18(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function AddItem360_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add209_19(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Sub117_18(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call AddItem24_25(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub Address360_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total341_23(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Total195_13(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Load152_34(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Sub360_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add344_16(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Add290_10(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call SubTotal343_34(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine166_11(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call FindNext99_20(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call LoadAll497_2(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub SubTotal360_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext263_0(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Sub125_10(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Address262_16(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Load360_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address234_8(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Sub335_16(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call PrintLine328_29(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function LoadAll360_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total329_11(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Find178_36(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call SubTotal149_12(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll0_19(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Find305_17(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call AddItem399_22(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub PrintLine360_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address18_32(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Total297_7(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call SubTotal314_27(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function Find360_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub461_34(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Sub28_11(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call FindNext353_6(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub FindNext360_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal105_20(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Load281_13(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Sub201_6(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal383_18(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call LoadAll437_14(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Print266_30(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function AddItem360_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub367_32(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Find38_32(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call SubTotal147_26(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub Address360_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total176_32(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Find335_35(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Address59_39(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Sub360_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine249_12(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call FindNext286_13(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Address386_12(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total6_10(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Load82_8(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call LoadAll403_36(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub SubTotal360_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext138_17(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Print389_15(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Load2_16(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Load360_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find79_15(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call LoadAll481_18(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Find243_31(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function LoadAll360_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal110_39(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call FindNext324_11(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Total156_16(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext236_39(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call SubTotal154_31(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call LoadAll286_33(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub PrintLine360_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub0_39(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Add122_34(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call FindNext192_23(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function Find360_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add269_31(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call AddItem45_4(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call LoadAll283_36(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub FindNext360_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address317_33(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Add399_21(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call SubTotal128_33(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll65_26(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Sub429_30(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call AddItem393_28(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Public Function AddItem360_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address427_7(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call PrintLine216_21(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call SubTotal306_23(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Function
Sub Address360_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem219_22(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Find411_7(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Address93_29(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
Private Sub Sub360_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll386_17(i) ' calls another
    mCount360 = mCount360 + 1
    total = total + x * 2 + Counter360
    total = total + x * 3 + Counter360
    Call Add3_21(i) ' calls another
    mCount360 = mCount360 + 5
    total = total + x * 6 + Counter360
    total = total + x * 7 + Counter360
    Call Find424_6(i) ' calls another
    mCount360 = mCount360 + 9
    total = total + x * 10 + Counter360
    total = total + x * 11 + Counter360
End Sub
