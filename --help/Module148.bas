Attribute VB_Name = "Module148"
Option Explicit
Declare Function GetTick148& Lib "kernel32" ()
Global Counter148 As Long
Global Const LIMIT148 = 100 ' upper bound
Private Sub Total148_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total120_28(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Load89_13(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call FindNext202_37(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function SubTotal148_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal52_13(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call LoadAll436_39(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Load269_1(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Load148_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address9_17(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call PrintLine28_17(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Print273_35(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub LoadAll148_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub105_6(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Load444_30(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Print490_10(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function Print148_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address26_12(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Sub258_9(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Add198_18(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub PrintLine148_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address364_10(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Add73_35(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call LoadAll315_16(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub Find148_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total84_28(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call PrintLine411_30(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Load151_23(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function FindNext148_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem234_7(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call PrintLine188_25(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Add372_24(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Add148_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print449_15(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call SubTotal71_6(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Load112_38(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub AddItem148_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub69_18(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call SubTotal475_22(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Sub55_20(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function Address148_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem300_13(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call AddItem212_29(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Address390_32(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Sub148_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub226_17(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Sub346_5(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call LoadAll89_2(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub Total148_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add32_28(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call AddItem32_29(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Load364_26(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function SubTotal148_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem132_13(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Sub38_37(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call FindNext3_32(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Load148_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine318_27(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Sub352_35(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call AddItem308_29(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub LoadAll148_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print94_34(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call PrintLine127_2(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Find249_37(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function Print148_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load112_2(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call PrintLine421_20(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Sub170_37(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub PrintLine148_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal384_17(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Total134_2(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Load253_17(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub Find148_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine160_17(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Total487_33(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call AddItem63_10(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function FindNext148_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem483_10(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Total399_37(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Print310_34(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Add148_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub389_34(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call AddItem461_32(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Sub93_18(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub AddItem148_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem15_34(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Add145_11(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call FindNext151_16(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function Address148_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total160_36(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call FindNext129_38(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call AddItem218_11(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Sub148_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal281_0(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call SubTotal149_24(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Address55_19(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub Total148_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total74_2(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call LoadAll277_30(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call LoadAll377_14(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function SubTotal148_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal126_23(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call FindNext84_35(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Find156_10(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Load148_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address345_17(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call AddItem121_12(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Total3_1(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub LoadAll148_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem91_30(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Address96_26(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call FindNext94_37(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function Print148_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub477_30(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call PrintLine39_30(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call FindNext235_4(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub PrintLine148_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll415_12(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Add425_7(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Print53_15(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub Find148_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal32_33(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Total56_8(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Address170_36(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function FindNext148_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add431_13(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Address113_9(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call FindNext266_21(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Add148_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext387_20(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Print314_6(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Address334_28(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub AddItem148_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print176_24(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Print74_18(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call LoadAll426_37(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function Address148_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total442_30(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Load261_33(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Sub80_19(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Sub148_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find489_1(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Total202_18(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call AddItem117_28(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub Total148_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print138_38(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Print16_4(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Address51_23(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Public Function SubTotal148_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine93_12(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call LoadAll290_17(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call SubTotal88_25(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Function
Sub Load148_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load214_32(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call Load149_25(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call SubTotal464_9(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
Private Sub LoadAll148_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll411_28(i) ' calls another
    total = total + x * 1 + Counter148
    total = total + x * 2 + Counter148
    total = total + x * 3 + Counter148
    Call SubTotal255_14(i) ' calls another
    total = total + x * 5 + Counter148
    total = total + x * 6 + Counter148
    total = total + x * 7 + Counter148
    Call Total325_39(i) ' calls another
    total = total + x * 9 + Counter148
    total = total + x * 10 + Counter148
    total = total + x * 11 + Counter148
End Sub
