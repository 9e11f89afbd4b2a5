Attribute VB_Name = "Module127"
Option Explicit
Declare Function GetTick127& Lib "kernel32" ()
Global Counter127 As Long
Global Const LIMIT127 = 100 ' upper bound
Private Sub LoadAll127_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find333_1(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Print366_2(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Print277_31(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function Print127_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address218_36(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call AddItem255_10(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Add364_20(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub PrintLine127_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add94_26(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Total232_12(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Load40_2(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub Find127_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll424_39(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call SubTotal103_22(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call FindNext343_28(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function FindNext127_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load88_2(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call PrintLine412_5(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Total37_3(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub Add127_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem120_25(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Address382_16(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Total467_29(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub AddItem127_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub122_25(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call LoadAll74_5(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call AddItem175_18(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function Address127_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total90_10(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Find242_8(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Print493_19(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub Sub127_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal445_28(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call PrintLine66_3(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call LoadAll388_27(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub Total127_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find77_5(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Address496_22(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Address164_6(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function SubTotal127_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll183_16(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Load65_1(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Print129_35(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub Load127_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem69_16(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Print240_20(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call SubTotal0_29(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub LoadAll127_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add483_21(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Add48_0(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call LoadAll426_25(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function Print127_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal70_7(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Sub14_37(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call SubTotal267_2(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub PrintLine127_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine442_23(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Print14_18(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call LoadAll376_27(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub Find127_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add250_14(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Add364_8(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Sub82_29(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function FindNext127_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal94_19(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Sub36_27(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call SubTotal42_23(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub Add127_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext440_39(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Sub206_1(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call AddItem195_34(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub AddItem127_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print413_27(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Add138_6(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Address219_11(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function Address127_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal277_4(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call LoadAll388_15(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call LoadAll215_20(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub Sub127_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext447_20(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Load376_14(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call LoadAll225_34(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub Total127_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print221_27(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call SubTotal468_17(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call SubTotal462_35(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function SubTotal127_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find364_30(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call FindNext312_35(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Print18_2(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub Load127_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem347_38(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Load336_30(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Load487_11(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub LoadAll127_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub100_11(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Sub9_30(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call SubTotal267_26(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function Print127_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address168_14(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Load58_8(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Total280_12(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub PrintLine127_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load306_0(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call PrintLine268_5(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Sub267_0(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub Find127_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address5_21(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call SubTotal27_14(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Total424_0(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function FindNext127_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem120_25(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Total202_30(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call LoadAll466_9(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub Add127_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load458_28(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call LoadAll359_8(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Sub254_13(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub AddItem127_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine462_39(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Load478_8(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call FindNext199_16(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function Address127_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find469_9(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Sub33_30(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Print450_26(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub Sub127_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total317_11(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Find1_33(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Find30_4(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub Total127_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load4_14(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call LoadAll370_9(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Find113_29(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function SubTotal127_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll127_36(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call AddItem105_4(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Print66_26(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub Load127_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine120_21(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Total29_23(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call SubTotal177_32(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub LoadAll127_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll421_30(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call SubTotal174_11(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call LoadAll202_21(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Public Function Print127_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll471_16(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call Address461_21(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Total364_0(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Function
Sub PrintLine127_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem167_38(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call PrintLine209_16(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call PrintLine309_36(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
Private Sub Find127_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print176_0(i) ' calls another
    total = total + x * 1 + Counter127
    total = total + x * 2 + Counter127
    total = total + x * 3 + Counter127
    Call PrintLine439_26(i) ' calls another
    total = total + x * 5 + Counter127
    total = total + x * 6 + Counter127
    total = total + x * 7 + Counter127
    Call Load282_36(i) ' calls another
    total = total + x * 9 + Counter127
    total = total + x * 10 + Counter127
    total = total + x * 11 + Counter127
End Sub
