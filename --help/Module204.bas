Attribute VB_Name = "Module204"
Option Explicit
Declare Function GetTick204& Lib "kernel32" ()
Global Counter204 As Long
Global Const LIMIT204 = 100 ' upper bound
Private Sub Add204_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load371_31(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call FindNext272_27(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Load192_18(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function AddItem204_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub210_9(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call LoadAll185_2(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Total15_37(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub Address204_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add405_15(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call SubTotal159_14(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Total199_9(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Sub204_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print33_23(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call PrintLine317_16(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call AddItem424_9(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function Total204_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem122_35(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call PrintLine406_23(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call LoadAll223_36(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub SubTotal204_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load43_11(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Load22_8(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call SubTotal365_12(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Load204_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load333_9(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call AddItem11_26(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call LoadAll337_30(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function LoadAll204_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address242_24(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Add136_20(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Find494_8(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub Print204_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total217_27(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call PrintLine6_15(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call SubTotal472_13(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub PrintLine204_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add425_19(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Print201_35(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Load298_20(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function Find204_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address295_19(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call LoadAll221_26(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Load406_32(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub FindNext204_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll61_6(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call PrintLine174_27(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call PrintLine43_14(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Add204_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print8_0(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call PrintLine379_26(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call SubTotal34_7(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function AddItem204_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total121_39(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call SubTotal170_15(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call LoadAll43_12(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub Address204_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub296_7(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call AddItem322_15(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call SubTotal466_7(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Sub204_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address474_32(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call SubTotal317_36(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Sub108_3(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function Total204_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem484_33(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Find328_18(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call LoadAll345_10(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub SubTotal204_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext422_33(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Total4_12(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Add12_0(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Load204_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total429_7(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call SubTotal432_17(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call SubTotal207_14(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function LoadAll204_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find75_31(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Print9_23(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Add150_6(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub Print204_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub40_11(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call LoadAll447_16(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Find9_1(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub PrintLine204_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine32_25(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Find25_9(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Print17_27(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function Find204_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem356_5(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Address339_35(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Sub12_3(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub FindNext204_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find39_19(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call LoadAll355_12(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Total400_24(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Add204_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub115_20(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call LoadAll240_7(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Print390_26(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function AddItem204_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address201_17(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call PrintLine483_18(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Address426_20(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub Address204_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address11_3(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Add211_5(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call FindNext244_19(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Sub204_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal323_18(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call PrintLine447_18(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Total20_8(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function Total204_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address105_17(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call FindNext177_14(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call FindNext44_27(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub SubTotal204_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem84_1(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Add329_31(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Print155_9(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Load204_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll482_5(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call PrintLine179_34(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Total117_7(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function LoadAll204_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal391_34(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Print444_20(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Print474_26(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub Print204_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine433_32(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call FindNext258_5(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Find232_30(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub PrintLine204_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find498_28(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call LoadAll75_4(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call FindNext159_20(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function Find204_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll469_18(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call LoadAll345_34(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Add475_29(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub FindNext204_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print74_6(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Add341_31(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call AddItem109_24(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Add204_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal340_37(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call PrintLine168_21(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call LoadAll88_27(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Public Function AddItem204_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print44_36(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Print250_34(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Sub276_15(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Function
Sub Address204_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find343_39(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Sub27_12(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call PrintLine415_2(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
Private Sub Sub204_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load124_2(i) ' calls another
    total = total + x * 1 + Counter204
    total = total + x * 2 + Counter204
    total = total + x * 3 + Counter204
    Call Total373_15(i) ' calls another
    total = total + x * 5 + Counter204
    total = total + x * 6 + Counter204
    total = total + x * 7 + Counter204
    Call Address324_26(i) ' calls another
    total = total + x * 9 + Counter204
    total = total + x * 10 + Counter204
    total = total + x * 11 + Counter204
End Sub
