Attribute VB_Name = "Module359"
Option Explicit
Declare Function GetTick359& Lib "kernel32" ()
Global Counter359 As Long
Global Const LIMIT359 = 100 ' upper bound
Private Sub FindNext359_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load464_34(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call SubTotal29_36(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Address464_18(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Add359_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal114_35(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Print445_31(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call PrintLine180_9(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub AddItem359_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find190_36(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Find232_18(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call AddItem192_13(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub Address359_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add462_30(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Sub461_34(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call LoadAll125_14(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Sub359_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add154_26(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call PrintLine361_32(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call AddItem172_21(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub Total359_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub474_9(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Sub32_31(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call PrintLine30_27(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub SubTotal359_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add305_7(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Total489_19(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call SubTotal154_7(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Load359_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find23_23(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call FindNext401_6(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Add374_10(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub LoadAll359_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem348_1(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Address390_32(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Address490_16(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub Print359_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total36_28(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call PrintLine426_3(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call FindNext255_8(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function PrintLine359_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find121_21(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call LoadAll154_21(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call LoadAll37_18(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub Find359_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub491_28(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Total471_25(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Load51_15(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub FindNext359_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine369_12(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Address417_5(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Load210_12(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Add359_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll454_9(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call FindNext42_29(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Total279_37(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub AddItem359_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine465_0(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Add124_20(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call AddItem439_30(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub Address359_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext169_22(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call AddItem370_3(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Find291_7(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Sub359_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add65_31(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call PrintLine35_10(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Sub351_24(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub Total359_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total77_35(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Address205_13(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Sub12_3(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub SubTotal359_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find323_11(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Add295_5(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Sub187_32(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Load359_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext223_28(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call PrintLine363_18(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Add38_10(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub LoadAll359_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal380_33(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Find152_26(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Sub279_0(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub Print359_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address463_31(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call PrintLine285_12(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Load94_20(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function PrintLine359_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine293_4(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Address406_28(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call SubTotal207_2(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub Find359_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load393_21(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Sub239_28(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call LoadAll98_29(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub FindNext359_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine268_5(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Print215_9(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Total374_38(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Add359_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext213_2(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call AddItem420_37(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Print214_34(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub AddItem359_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext138_17(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call LoadAll468_7(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Sub421_26(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub Address359_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine232_29(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Print122_18(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call LoadAll331_12(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Sub359_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address264_26(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call AddItem471_10(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call LoadAll394_21(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub Total359_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll231_16(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call PrintLine255_6(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call FindNext51_8(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub SubTotal359_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total50_14(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Load438_36(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Total282_10(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Load359_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine469_32(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Add103_5(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Sub275_16(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub LoadAll359_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print161_15(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Print176_0(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call AddItem468_1(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub Print359_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address6_8(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Sub341_10(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call FindNext144_23(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function PrintLine359_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address473_21(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call AddItem117_16(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call LoadAll228_7(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub Find359_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem179_2(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call PrintLine350_19(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call PrintLine469_8(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub FindNext359_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll415_0(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Print75_29(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call PrintLine350_19(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Public Function Add359_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine242_7(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call FindNext395_12(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call LoadAll124_15(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Function
Sub AddItem359_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem178_39(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call AddItem155_2(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call Total136_0(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
Private Sub Address359_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem360_13(i) ' calls another
    total = total + x * 1 + Counter359
    total = total + x * 2 + Counter359
    total = total + x * 3 + Counter359
    Call Load8_34(i) ' calls another
    total = total + x * 5 + Counter359
    total = total + x * 6 + Counter359
    total = total + x * 7 + Counter359
    Call AddItem399_34(i) ' calls another
    total = total + x * 9 + Counter359
    total = total + x * 10 + Counter359
    total = total + x * 11 + Counter359
End Sub
