Attribute VB_Name = "Module273"
Option Explicit
Declare Function GetTick273& Lib "kernel32" ()
Global Counter273 As Long
Global Const LIMIT273 = 100 ' upper bound
Private Sub PrintLine273_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub325_2(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Sub335_28(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Total374_2(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function Find273_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print416_36(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Load76_26(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Find453_37(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub FindNext273_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub488_7(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Find151_39(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call SubTotal243_38(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Add273_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find247_39(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call LoadAll334_9(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call PrintLine293_4(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function AddItem273_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find53_5(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call AddItem482_23(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Print63_29(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub Address273_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem256_33(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Print124_16(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Add59_25(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Sub273_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub189_18(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Print277_19(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call PrintLine121_20(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function Total273_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine355_14(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call FindNext108_23(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call FindNext183_20(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub SubTotal273_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem455_14(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Add333_3(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call LoadAll308_23(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Load273_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total124_0(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call AddItem144_25(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Add461_31(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function LoadAll273_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total456_28(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Address338_12(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Find96_10(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub Print273_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add411_33(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Address465_5(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call AddItem60_37(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub PrintLine273_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find95_23(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Address204_26(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Address407_39(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function Find273_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem133_24(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Load84_30(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call SubTotal434_39(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub FindNext273_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll223_12(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call PrintLine209_28(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Load152_10(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Add273_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load354_36(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Total360_28(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Find322_0(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function AddItem273_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add438_18(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call AddItem363_34(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Add365_31(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub Address273_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find86_32(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Add38_22(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Print308_36(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Sub273_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load471_3(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Address434_12(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call PrintLine263_22(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function Total273_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add454_14(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Total466_30(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call PrintLine453_24(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub SubTotal273_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext275_12(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call LoadAll95_8(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Add363_21(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Load273_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print234_14(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call PrintLine271_26(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call SubTotal351_38(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function LoadAll273_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load306_0(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call SubTotal42_11(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Total494_14(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub Print273_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add30_30(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call SubTotal432_5(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call FindNext87_20(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub PrintLine273_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add305_31(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Find11_11(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Sub48_39(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function Find273_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem209_8(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call AddItem160_9(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Sub157_26(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub FindNext273_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext343_16(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call SubTotal467_18(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Sub293_22(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Add273_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem71_26(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Add180_24(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call FindNext414_29(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function AddItem273_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print481_31(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call AddItem134_11(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Sub158_13(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub Address273_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add61_11(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Add224_4(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call FindNext312_35(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Sub273_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add364_8(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Find447_19(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Find164_26(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function Total273_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print244_4(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Address417_17(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Add187_29(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub SubTotal273_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub215_28(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Sub393_18(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call LoadAll187_12(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Load273_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem392_17(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call SubTotal279_14(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call PrintLine449_16(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function LoadAll273_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal169_28(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Load264_30(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Load117_9(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub Print273_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub296_7(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Find278_8(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Address164_6(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub PrintLine273_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total488_32(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call LoadAll203_8(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call AddItem347_14(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Public Function Find273_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext107_0(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Load487_11(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Total446_26(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Function
Sub FindNext273_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find82_12(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Add490_14(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call PrintLine440_37(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
Private Sub Add273_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find432_34(i) ' calls another
    total = total + x * 1 + Counter273
    total = total + x * 2 + Counter273
    total = total + x * 3 + Counter273
    Call Total152_32(i) ' calls another
    total = total + x * 5 + Counter273
    total = total + x * 6 + Counter273
    total = total + x * 7 + Counter273
    Call Sub84_15(i) ' calls another
    total = total + x * 9 + Counter273
    total = total + x * 10 + Counter273
    total = total + x * 11 + Counter273
End Sub
