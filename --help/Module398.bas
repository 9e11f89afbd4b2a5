Attribute VB_Name = "Module398"
Option Explicit
Declare Function GetTick398& Lib "kernel32" ()
Global Counter398 As Long
Global Const LIMIT398 = 100 ' upper bound
Private Sub Address398_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load27_3(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Add77_19(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Sub496_11(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Sub398_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext208_31(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Sub368_19(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call SubTotal183_14(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub Total398_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total247_9(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Address235_31(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Sub264_3(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub SubTotal398_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add286_26(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Load249_21(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call FindNext331_16(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Load398_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext51_8(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Print141_23(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Find57_25(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub LoadAll398_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find8_38(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Add290_34(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Find297_1(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub Print398_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal233_12(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call LoadAll446_5(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Add338_10(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function PrintLine398_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub326_37(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Total32_8(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Find276_22(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub Find398_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load236_34(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Add58_38(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Total383_17(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub FindNext398_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext148_7(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call SubTotal166_19(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call AddItem102_31(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Add398_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add151_5(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call PrintLine287_22(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Address175_7(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub AddItem398_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print437_39(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Load109_17(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Load51_3(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub Address398_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address83_15(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call FindNext115_4(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Sub234_9(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Sub398_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find154_36(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call LoadAll121_6(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Address172_34(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub Total398_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem297_16(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call PrintLine446_7(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call LoadAll302_5(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub SubTotal398_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print61_19(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Load256_2(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Print77_15(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Load398_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total82_30(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Print79_1(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Add491_1(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub LoadAll398_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext313_10(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call AddItem337_12(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call SubTotal28_13(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub Print398_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem196_9(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call PrintLine392_1(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Total61_39(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function PrintLine398_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal382_19(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Address71_15(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Add250_38(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub Find398_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll39_28(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Total362_2(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Total25_39(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub FindNext398_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll351_28(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call LoadAll343_0(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call SubTotal335_6(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Add398_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add139_17(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call FindNext116_27(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Load335_31(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub AddItem398_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add108_0(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call PrintLine456_21(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Print90_38(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub Address398_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find434_20(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call SubTotal319_10(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call SubTotal277_28(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Sub398_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load233_25(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Sub179_28(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call PrintLine56_37(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub Total398_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal45_8(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call SubTotal78_23(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Address33_5(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub SubTotal398_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem264_13(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Print144_20(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call SubTotal479_6(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Load398_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total80_20(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Total196_12(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Find432_10(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub LoadAll398_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll115_24(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Find151_15(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call FindNext370_37(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub Print398_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total175_21(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call AddItem377_8(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call SubTotal440_9(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function PrintLine398_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll180_19(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Find22_0(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Address221_9(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub Find398_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add320_16(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Print83_21(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Load132_6(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub FindNext398_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll23_32(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Load79_35(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Address353_33(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Add398_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll401_26(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call FindNext255_32(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call FindNext177_2(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub AddItem398_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem475_30(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call AddItem469_0(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call FindNext184_31(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub Address398_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext433_34(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Address489_29(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call SubTotal489_32(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Public Function Sub398_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print411_5(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Find263_35(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call SubTotal476_9(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Function
Sub Total398_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total40_0(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Print40_16(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call Add254_22(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
Private Sub SubTotal398_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add309_15(i) ' calls another
    total = total + x * 1 + Counter398
    total = total + x * 2 + Counter398
    total = total + x * 3 + Counter398
    Call Find357_25(i) ' calls another
    total = total + x * 5 + Counter398
    total = total + x * 6 + Counter398
    total = total + x * 7 + Counter398
    Call FindNext464_39(i) ' calls another
    total = total + x * 9 + Counter398
    total = total + x * 10 + Counter398
    total = total + x * 11 + Counter398
End Sub
