Attribute VB_Name = "Module369"
Option Explicit
Declare Function GetTick369& Lib "kernel32" ()
Global Counter369 As Long
Global Const LIMIT369 = 100 ' upper bound
Private Sub PrintLine369_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total462_10(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Sub33_18(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call PrintLine18_27(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function Find369_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address266_0(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call LoadAll371_20(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Print169_7(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub FindNext369_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext415_16(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call AddItem204_25(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Print200_12(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Add369_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total123_13(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Total223_33(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Sub67_20(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function AddItem369_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print492_20(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Add376_20(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call AddItem83_38(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub Address369_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll163_36(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Address272_6(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Find398_32(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Sub369_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load232_14(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Load350_4(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call AddItem33_16(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function Total369_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total37_39(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Sub413_10(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call FindNext74_9(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub SubTotal369_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find165_25(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Sub275_28(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Sub176_19(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Load369_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext165_26(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Find43_15(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Load16_38(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function LoadAll369_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load412_38(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Print114_38(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call SubTotal375_2(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub Print369_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address46_16(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call AddItem120_25(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Find41_17(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub PrintLine369_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub296_19(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Total385_3(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Total435_25(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function Find369_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext402_29(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call SubTotal462_35(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call FindNext90_17(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub FindNext369_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine178_35(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call SubTotal438_11(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Address78_8(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Add369_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address193_1(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Address25_1(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Sub424_11(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function AddItem369_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub396_3(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call LoadAll460_15(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Sub208_11(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub Address369_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext343_4(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call PrintLine79_26(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Load482_16(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Sub369_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load273_9(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call PrintLine27_6(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call LoadAll385_18(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function Total369_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem52_21(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Find353_29(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Total27_13(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub SubTotal369_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address43_31(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Load213_21(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call FindNext396_11(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Load369_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load255_27(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call SubTotal88_25(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call FindNext425_6(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function LoadAll369_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load365_37(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call FindNext271_28(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call PrintLine210_15(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub Print369_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print49_19(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Print74_6(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Address95_3(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub PrintLine369_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address123_35(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Sub270_9(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call AddItem112_21(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function Find369_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal39_38(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Load336_6(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call FindNext471_20(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub FindNext369_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address305_9(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Address492_38(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Sub462_21(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Add369_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load218_16(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Print359_9(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call PrintLine298_23(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function AddItem369_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total55_21(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call SubTotal495_38(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Find109_21(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub Address369_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total76_0(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Total229_39(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Find46_24(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Sub369_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add139_29(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Load42_24(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Total409_3(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function Total369_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext457_10(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call AddItem299_26(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Print282_26(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub SubTotal369_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub386_13(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call PrintLine69_0(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Print155_9(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Load369_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add400_20(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Add147_9(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call SubTotal446_15(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function LoadAll369_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll357_34(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call LoadAll48_7(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call SubTotal154_19(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub Print369_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal256_13(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call SubTotal237_32(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call FindNext412_7(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub PrintLine369_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll421_18(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call AddItem361_36(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call PrintLine440_37(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Public Function Find369_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load223_23(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call Address296_6(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Find259_3(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Function
Sub FindNext369_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal408_17(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call AddItem102_19(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Sub78_33(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
Private Sub Add369_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub227_4(i) ' calls another
    total = total + x * 1 + Counter369
    total = total + x * 2 + Counter369
    total = total + x * 3 + Counter369
    Call PrintLine391_2(i) ' calls another
    total = total + x * 5 + Counter369
    total = total + x * 6 + Counter369
    total = total + x * 7 + Counter369
    Call Sub352_23(i) ' calls another
    total = total + x * 9 + Counter369
    total = total + x * 10 + Counter369
    total = total + x * 11 + Counter369
End Sub
