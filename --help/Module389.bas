Attribute VB_Name = "Module389"
Option Explicit
Declare Function GetTick389& Lib "kernel32" ()
Global Counter389 As Long
Global Const LIMIT389 = 100 ' upper bound
Private Sub SubTotal389_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add203_13(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call PrintLine230_7(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call FindNext422_33(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Load389_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem78_7(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call LoadAll485_14(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call FindNext199_16(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub LoadAll389_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find338_20(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call LoadAll421_30(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Add219_9(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub Print389_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print160_4(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Print25_7(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Address446_12(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function PrintLine389_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find260_2(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call PrintLine258_27(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Address307_19(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub Find389_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find476_26(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call SubTotal385_28(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call AddItem7_6(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub FindNext389_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total244_0(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Sub226_17(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Add293_7(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Add389_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load490_20(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Total51_1(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call SubTotal333_20(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub AddItem389_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print88_4(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Find408_22(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Total128_8(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub Address389_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print86_6(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call FindNext298_25(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Total307_33(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Sub389_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine345_24(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Load330_24(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call PrintLine214_35(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub Total389_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext357_14(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call AddItem15_10(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call LoadAll353_2(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub SubTotal389_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll337_30(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call LoadAll383_32(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Address129_17(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Load389_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print485_39(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call PrintLine44_25(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call AddItem102_31(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub LoadAll389_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub467_16(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call PrintLine394_11(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Add326_10(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub Print389_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub88_23(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call LoadAll186_1(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Sub183_24(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function PrintLine389_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address84_14(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Address60_2(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call PrintLine414_3(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub Find389_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal257_36(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call AddItem287_2(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Total62_26(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub FindNext389_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find85_9(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Load34_8(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Print135_17(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Add389_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal126_23(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Add34_38(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call LoadAll239_8(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub AddItem389_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find49_33(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Load446_16(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Sub59_28(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub Address389_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add20_28(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call PrintLine298_11(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Sub402_33(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Sub389_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine106_11(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Print390_14(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Find229_33(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub Total389_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total124_12(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Total383_29(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call FindNext322_37(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub SubTotal389_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll462_13(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Address418_28(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Find456_10(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Load389_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address304_10(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Total284_20(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call AddItem58_15(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub LoadAll389_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find221_29(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Add207_9(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Sub497_10(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub Print389_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine117_24(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Sub466_17(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Total14_14(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function PrintLine389_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total304_36(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Load41_13(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Sub433_26(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub Find389_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext463_16(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call AddItem318_31(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Address110_12(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub FindNext389_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load386_28(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call AddItem22_39(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Find370_36(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Add389_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find424_30(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Address273_29(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Print293_15(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub AddItem389_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address338_24(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call AddItem444_13(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call FindNext484_7(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub Address389_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load87_3(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Sub210_9(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call AddItem400_33(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Sub389_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext412_19(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call PrintLine399_6(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Load30_12(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub Total389_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print85_7(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Sub71_28(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call AddItem475_6(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub SubTotal389_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total66_22(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call LoadAll27_16(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Address88_34(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Public Function Load389_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print34_34(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call FindNext72_11(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Print346_34(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Function
Sub LoadAll389_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find441_13(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Print481_7(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call Add316_20(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
Private Sub Print389_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add25_35(i) ' calls another
    total = total + x * 1 + Counter389
    total = total + x * 2 + Counter389
    total = total + x * 3 + Counter389
    Call Load298_20(i) ' calls another
    total = total + x * 5 + Counter389
    total = total + x * 6 + Counter389
    total = total + x * 7 + Counter389
    Call FindNext218_33(i) ' calls another
    total = total + x * 9 + Counter389
    total = total + x * 10 + Counter389
    total = total + x * 11 + Counter389
End Sub
