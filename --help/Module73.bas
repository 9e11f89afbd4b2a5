Attribute VB_Name = "Module73"
Option Explicit
Declare Function GetTick73& Lib "kernel32" ()
Global Counter73 As Long
Global Const LIMIT73 = 100 ' upper bound
Private Sub AddItem73_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total96_16(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call PrintLine317_28(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Print48_8(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function Address73_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print471_5(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Find231_7(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Total216_28(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Sub73_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll435_28(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Print302_18(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call AddItem1_36(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub Total73_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll316_27(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call AddItem400_21(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Sub232_23(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function SubTotal73_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem330_7(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Load382_8(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Total124_24(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Load73_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll82_21(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Print131_33(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call SubTotal482_3(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub LoadAll73_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address393_5(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Add397_11(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call FindNext48_35(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function Print73_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll473_38(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call FindNext454_1(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Find227_11(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub PrintLine73_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem374_11(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Print226_34(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call AddItem373_12(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub Find73_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find182_32(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Sub74_25(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call SubTotal324_29(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function FindNext73_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address258_32(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call LoadAll489_22(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Load305_37(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Add73_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total224_8(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call FindNext411_32(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Print180_8(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub AddItem73_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find274_0(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call PrintLine285_36(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Find318_16(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function Address73_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine72_33(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call FindNext396_11(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Address481_13(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Sub73_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem472_33(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Total424_36(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Address284_30(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub Total73_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext344_39(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call AddItem407_26(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call SubTotal474_35(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function SubTotal73_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add95_25(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Load178_8(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Add149_31(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Load73_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem428_5(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Add158_10(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Sub313_38(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub LoadAll73_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine448_5(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call SubTotal238_19(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Total113_35(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function Print73_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total96_28(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Sub236_31(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call PrintLine35_22(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub PrintLine73_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address360_38(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Print201_11(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Add95_13(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub Find73_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem397_0(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Address372_26(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Sub229_2(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function FindNext73_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load93_33(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Total239_5(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call LoadAll434_17(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Add73_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find436_30(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Print235_25(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call SubTotal74_3(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub AddItem73_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine17_28(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Address397_37(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Total342_22(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function Address73_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print448_28(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call FindNext190_25(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Total357_19(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Sub73_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load328_26(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Load123_3(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call AddItem115_30(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub Total73_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem22_15(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call SubTotal466_19(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Total423_37(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function SubTotal73_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine324_33(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Address99_11(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call PrintLine299_10(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Load73_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine163_14(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call AddItem398_35(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call LoadAll227_32(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub LoadAll73_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print61_19(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Load265_29(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Print29_15(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function Print73_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print128_12(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call LoadAll421_30(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Print117_35(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub PrintLine73_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine339_30(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call FindNext105_38(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Sub438_9(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub Find73_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem419_14(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Sub324_15(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call PrintLine321_0(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function FindNext73_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem264_25(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Load216_30(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Sub408_15(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Add73_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine210_15(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call AddItem234_19(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call FindNext204_35(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub AddItem73_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll494_5(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Find432_22(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Add372_24(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Public Function Address73_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print325_31(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Add164_16(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call AddItem63_10(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Function
Sub Sub73_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine114_3(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Sub80_7(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call LoadAll417_34(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
Private Sub Total73_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total245_35(i) ' calls another
    total = total + x * 1 + Counter73
    total = total + x * 2 + Counter73
    total = total + x * 3 + Counter73
    Call Add428_16(i) ' calls another
    total = total + x * 5 + Counter73
    total = total + x * 6 + Counter73
    total = total + x * 7 + Counter73
    Call Print69_35(i) ' calls another
    total = total + x * 9 + Counter73
    total = total + x * 10 + Counter73
    total = total + x * 11 + Counter73
End Sub
