Attribute VB_Name = "Module208"
Option Explicit
Declare Function GetTick208& Lib "kernel32" ()
Global Counter208 As Long
Global Const LIMIT208 = 100 ' upper bound
Private Sub Total208_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal422_15(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Sub117_30(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call FindNext427_16(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function SubTotal208_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total485_23(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call LoadAll83_32(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Find221_5(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Load208_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem480_25(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call FindNext242_9(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call AddItem54_31(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub LoadAll208_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add427_29(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Total317_35(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Load51_15(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function Print208_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub141_18(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call PrintLine82_35(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Total225_7(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub PrintLine208_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem191_38(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call SubTotal479_18(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call AddItem323_2(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub Find208_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine481_32(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call SubTotal410_3(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call LoadAll137_26(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function FindNext208_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem119_14(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Sub241_14(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call LoadAll420_7(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Add208_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine390_39(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call AddItem458_23(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Load64_26(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub AddItem208_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print130_22(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Find384_10(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call SubTotal186_23(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function Address208_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add187_29(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call AddItem316_21(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call SubTotal104_21(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Sub208_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add146_22(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Total123_13(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call PrintLine201_24(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub Total208_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load143_31(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Load248_34(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Sub274_5(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function SubTotal208_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem462_31(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Total418_6(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Load375_39(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Load208_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add254_10(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Add427_17(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Sub413_34(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub LoadAll208_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub385_14(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Find334_36(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Sub373_26(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function Print208_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub404_19(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Total98_26(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call LoadAll92_35(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub PrintLine208_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load198_36(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call FindNext375_32(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Add249_27(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub Find208_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total29_35(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Add235_17(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call PrintLine443_34(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function FindNext208_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find97_9(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Sub202_29(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Load115_11(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Add208_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem6_19(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Find276_10(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call LoadAll252_7(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub AddItem208_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine236_1(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call FindNext385_10(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call LoadAll490_9(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function Address208_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address76_22(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call PrintLine398_31(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Load23_19(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Sub208_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem409_0(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Address400_22(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Total124_12(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub Total208_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub99_0(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call FindNext413_30(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Address213_17(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function SubTotal208_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine191_22(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Sub187_20(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call LoadAll175_36(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Load208_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total433_3(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call PrintLine465_0(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Sub435_24(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub LoadAll208_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address240_14(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Print336_32(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call AddItem330_31(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function Print208_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine248_37(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Sub136_35(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Sub204_27(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub PrintLine208_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll169_18(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Add223_5(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call SubTotal398_27(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub Find208_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address128_30(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call SubTotal270_11(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Add317_7(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function FindNext208_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load364_2(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call LoadAll458_29(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Find201_13(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Add208_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add323_25(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call FindNext274_13(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call FindNext68_15(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub AddItem208_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load53_37(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call FindNext300_11(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call AddItem349_24(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function Address208_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add499_5(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call Find399_31(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call AddItem0_25(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Sub208_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find472_6(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call LoadAll494_5(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call AddItem200_29(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub Total208_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub63_0(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call AddItem264_1(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call AddItem208_33(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Public Function SubTotal208_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub181_38(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call SubTotal407_6(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call LoadAll355_36(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Function
Sub Load208_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address403_31(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call PrintLine331_2(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call Sub418_29(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
Private Sub LoadAll208_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total169_27(i) ' calls another
    total = total + x * 1 + Counter208
    total = total + x * 2 + Counter208
    total = total + x * 3 + Counter208
    Call LoadAll172_3(i) ' calls another
    total = total + x * 5 + Counter208
    total = total + x * 6 + Counter208
    total = total + x * 7 + Counter208
    Call FindNext122_9(i) ' calls another
    total = total + x * 9 + Counter208
    total = total + x * 10 + Counter208
    total = total + x * 11 + Counter208
End Sub
