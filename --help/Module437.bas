Attribute VB_Name = "Module437"
Option Explicit
Declare Function GetTick437& Lib "kernel32" ()
Global Counter437 As Long
Global Const LIMIT437 = 100 ' upper bound
Private Sub SubTotal437_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub206_25(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Address220_34(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call FindNext322_1(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Load437_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load385_17(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call FindNext204_11(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call PrintLine115_2(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub LoadAll437_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll321_34(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call FindNext435_20(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call AddItem126_19(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub Print437_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address107_27(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Total489_31(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Print34_10(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function PrintLine437_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll372_19(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call AddItem95_38(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Add225_15(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub Find437_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext178_1(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Sub10_5(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call FindNext1_10(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub FindNext437_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext388_31(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Sub180_39(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Find180_22(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Add437_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll154_21(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call AddItem349_0(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call LoadAll425_2(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub AddItem437_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem360_25(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call FindNext59_24(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call SubTotal272_21(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub Address437_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem62_23(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Address172_22(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Sub439_20(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Sub437_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total319_33(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call SubTotal183_26(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Add457_23(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub Total437_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal185_36(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call LoadAll75_16(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call PrintLine486_27(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub SubTotal437_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address159_35(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Find230_8(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Address322_16(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Load437_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address332_30(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call FindNext484_19(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Total66_34(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub LoadAll437_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem303_34(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Print405_23(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Total0_28(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub Print437_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine82_35(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call FindNext308_27(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call SubTotal485_12(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function PrintLine437_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal13_28(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Find379_27(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call PrintLine33_36(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub Find437_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load190_32(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Total487_33(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Print139_13(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub FindNext437_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal18_23(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call AddItem413_20(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Sub272_19(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Add437_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem241_24(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Sub363_24(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call AddItem109_36(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub AddItem437_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem71_2(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Load50_4(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Find69_25(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub Address437_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total345_31(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Sub335_4(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Print69_11(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Sub437_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine12_9(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Load198_36(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call AddItem389_32(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub Total437_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find64_18(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call LoadAll363_28(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Find265_21(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub SubTotal437_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine196_17(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Add441_3(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Find396_34(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Load437_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll5_14(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call AddItem365_8(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Add16_32(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub LoadAll437_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal63_2(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Print18_14(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call FindNext79_16(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub Print437_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find349_9(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Load314_16(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call LoadAll7_12(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function PrintLine437_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load451_23(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call AddItem391_18(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Address38_12(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub Find437_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine9_36(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Load241_5(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Print57_11(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub FindNext437_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal403_10(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Print437_27(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call SubTotal316_25(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Add437_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add418_26(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Find309_37(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Address282_20(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub AddItem437_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub455_16(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call SubTotal243_38(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Sub205_2(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub Address437_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print67_37(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Total326_38(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call LoadAll35_8(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Sub437_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal148_25(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call LoadAll200_35(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Address288_38(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub Total437_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find321_1(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Address324_26(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Add341_31(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub SubTotal437_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print192_8(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Load220_38(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Find454_0(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Public Function Load437_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub271_8(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Load236_34(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Load102_12(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Function
Sub LoadAll437_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll19_36(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call SubTotal187_22(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call AddItem304_33(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
Private Sub Print437_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal422_39(i) ' calls another
    total = total + x * 1 + Counter437
    total = total + x * 2 + Counter437
    total = total + x * 3 + Counter437
    Call Load327_27(i) ' calls another
    total = total + x * 5 + Counter437
    total = total + x * 6 + Counter437
    total = total + x * 7 + Counter437
    Call Total3_37(i) ' calls another
    total = total + x * 9 + Counter437
    total = total + x * 10 + Counter437
    total = total + x * 11 + Counter437
End Sub
