Attribute VB_Name = "Module183"
Option Explicit
Declare Function GetTick183& Lib "kernel32" ()
Global Counter183 As Long
Global Const LIMIT183 = 100 ' upper bound
Private Sub Sub183_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find466_24(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Find250_36(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call PrintLine32_13(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function Total183_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add138_30(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Total121_3(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call LoadAll465_22(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub SubTotal183_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub288_27(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Add434_22(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Address462_20(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Load183_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print104_12(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Find398_8(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Find169_33(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function LoadAll183_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address32_30(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Find260_14(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call SubTotal409_4(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub Print183_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load399_3(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Total423_37(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call LoadAll83_20(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub PrintLine183_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print352_16(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Print301_19(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Print15_17(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function Find183_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem309_4(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call PrintLine20_25(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call SubTotal389_36(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub FindNext183_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load136_26(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Print191_9(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call SubTotal329_36(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Add183_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll416_23(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Load268_38(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Load376_14(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function AddItem183_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find165_1(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call SubTotal123_14(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call PrintLine40_29(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub Address183_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem432_1(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call LoadAll220_15(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call SubTotal459_14(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Sub183_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print446_18(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Sub80_31(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Add333_39(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function Total183_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total253_39(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Print250_22(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Address86_24(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub SubTotal183_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext19_28(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Find432_10(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Sub119_28(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Load183_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine354_27(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call PrintLine465_36(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call FindNext112_31(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function LoadAll183_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find491_11(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Add361_11(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call PrintLine91_14(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub Print183_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find200_38(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call PrintLine132_33(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Load81_33(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub PrintLine183_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print437_27(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Sub217_26(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Print378_2(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function Find183_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext244_31(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call PrintLine318_3(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Load365_25(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub FindNext183_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address370_4(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Find164_26(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Sub283_20(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Add183_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total282_10(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Find91_3(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Sub177_18(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function AddItem183_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add197_19(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call PrintLine132_21(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Print367_25(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub Address183_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal288_17(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call SubTotal495_38(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call AddItem403_18(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Sub183_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load496_2(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Find457_33(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Add403_17(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function Total183_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal276_29(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call AddItem384_1(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call SubTotal124_13(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub SubTotal183_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total91_33(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Sub94_29(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Load39_3(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Load183_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem395_26(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Address33_29(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call SubTotal194_39(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function LoadAll183_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext287_24(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call LoadAll0_7(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Total62_2(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub Print183_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load244_2(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call FindNext62_33(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Sub91_32(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub PrintLine183_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print404_24(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Sub413_22(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call FindNext22_1(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function Find183_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem10_15(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Total175_21(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Add70_14(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub FindNext183_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine429_24(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Find383_35(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Load218_4(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Add183_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load302_28(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Load51_3(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Add236_16(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function AddItem183_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total333_7(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call FindNext122_21(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Find265_21(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub Address183_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add125_7(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Load462_0(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call PrintLine380_25(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Sub183_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine315_6(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Total122_2(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Print159_17(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Public Function Total183_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem484_33(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call AddItem300_25(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Sub24_27(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Function
Sub SubTotal183_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal171_14(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call Add354_6(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call AddItem259_18(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
Private Sub Load183_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine487_26(i) ' calls another
    total = total + x * 1 + Counter183
    total = total + x * 2 + Counter183
    total = total + x * 3 + Counter183
    Call PrintLine439_38(i) ' calls another
    total = total + x * 5 + Counter183
    total = total + x * 6 + Counter183
    total = total + x * 7 + Counter183
    Call Load491_19(i) ' calls another
    total = total + x * 9 + Counter183
    total = total + x * 10 + Counter183
    total = total + x * 11 + Counter183
End Sub
