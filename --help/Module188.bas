Attribute VB_Name = "Module188"
Option Explicit
Declare Function GetTick188& Lib "kernel32" ()
Global Counter188 As Long
Global Const LIMIT188 = 100 ' upper bound
Private Sub Print188_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address330_32(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Total145_3(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Add257_19(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function PrintLine188_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find155_23(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Add437_19(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call PrintLine168_21(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub Find188_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print150_2(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Total328_12(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Load412_2(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub FindNext188_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub264_15(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Total306_34(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Add159_9(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function Add188_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address221_21(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call PrintLine458_7(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Add265_23(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub AddItem188_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print326_30(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Address72_14(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call SubTotal432_5(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub Address188_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll416_35(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Total460_0(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Address268_22(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function Sub188_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub98_1(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Total24_4(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Add156_0(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub Total188_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll219_16(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call SubTotal449_24(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call LoadAll233_38(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub SubTotal188_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address333_29(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Add117_27(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call LoadAll181_30(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function Load188_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print367_1(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Sub427_20(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Add20_16(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub LoadAll188_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem94_39(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Print91_1(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call SubTotal236_21(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub Print188_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find60_22(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Find235_15(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call FindNext473_6(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function PrintLine188_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total360_28(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Add487_5(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call LoadAll53_14(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub Find188_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find260_38(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Load78_0(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Total342_10(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub FindNext188_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address215_3(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Add61_23(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Address7_31(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function Add188_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub426_9(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Add410_10(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call SubTotal7_34(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub AddItem188_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll114_13(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call LoadAll156_19(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Find497_17(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub Address188_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll260_23(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call AddItem417_16(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call PrintLine338_19(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function Sub188_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll106_33(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Address286_4(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Total19_9(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub Total188_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal64_25(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call SubTotal64_37(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Address140_6(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub SubTotal188_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal163_22(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Address167_27(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call LoadAll31_24(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function Load188_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find150_28(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Print90_2(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call AddItem305_20(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub LoadAll188_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print149_39(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Find282_4(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call SubTotal372_17(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub Print188_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find445_33(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call SubTotal155_30(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Total146_14(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function PrintLine188_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print215_9(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call LoadAll287_8(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Total18_34(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub Find188_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal419_18(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call AddItem488_17(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Add98_10(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub FindNext188_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem289_0(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Total381_31(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call SubTotal475_34(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function Add188_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total78_10(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Address347_3(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call LoadAll35_32(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub AddItem188_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub211_8(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Address330_32(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Sub235_32(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub Address188_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem78_19(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Print305_3(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call LoadAll351_16(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function Sub188_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine430_23(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call PrintLine6_39(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Load30_24(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub Total188_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext451_16(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call LoadAll488_23(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Sub14_1(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub SubTotal188_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext297_2(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call AddItem430_3(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call AddItem260_17(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function Load188_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext479_0(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Add12_36(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call LoadAll36_7(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub LoadAll188_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal125_36(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call LoadAll243_16(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Load90_36(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub Print188_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find429_25(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Load114_0(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call FindNext399_8(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Public Function PrintLine188_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal312_29(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call SubTotal50_3(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Total3_25(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Function
Sub Find188_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal476_33(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call FindNext317_6(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Total50_38(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
Private Sub FindNext188_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext356_39(i) ' calls another
    total = total + x * 1 + Counter188
    total = total + x * 2 + Counter188
    total = total + x * 3 + Counter188
    Call Add157_11(i) ' calls another
    total = total + x * 5 + Counter188
    total = total + x * 6 + Counter188
    total = total + x * 7 + Counter188
    Call Sub207_12(i) ' calls another
    total = total + x * 9 + Counter188
    total = total + x * 10 + Counter188
    total = total + x * 11 + Counter188
End Sub
