Attribute VB_Name = "Module179"
Option Explicit
Declare Function GetTick179& Lib "kernel32" ()
Global Counter179 As Long
Global Const LIMIT179 = 100 ' upper bound
Private Sub FindNext179_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem492_25(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Address333_29(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call PrintLine289_32(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Add179_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find478_0(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call AddItem288_25(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Print238_22(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub AddItem179_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find221_29(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Sub388_23(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call AddItem466_39(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub Address179_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find371_35(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call PrintLine127_26(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call AddItem152_5(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Sub179_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine320_25(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Print481_19(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call LoadAll122_5(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub Total179_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal307_10(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call LoadAll164_11(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call FindNext435_20(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub SubTotal179_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine407_10(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call FindNext204_11(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Load380_10(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Load179_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find127_3(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Find275_23(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Sub202_29(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub LoadAll179_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find49_9(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call FindNext213_38(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call FindNext185_18(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub Print179_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total82_30(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call LoadAll214_33(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call SubTotal116_9(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function PrintLine179_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal286_19(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call FindNext488_3(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call SubTotal169_28(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub Find179_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load250_20(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call FindNext123_32(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Address357_29(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub FindNext179_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine190_11(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call AddItem421_0(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Total17_23(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Add179_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub407_28(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call LoadAll464_11(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call SubTotal309_32(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub AddItem179_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext37_10(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call PrintLine8_13(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Sub120_15(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub Address179_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine313_20(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Total77_23(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call LoadAll366_37(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Sub179_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal178_31(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call SubTotal498_11(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call AddItem32_5(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub Total179_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load428_22(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Add112_32(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Sub227_28(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub SubTotal179_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem140_29(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call FindNext139_4(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Load273_33(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Load179_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load390_0(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call SubTotal356_9(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call LoadAll205_18(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub LoadAll179_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll338_5(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Print162_14(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call PrintLine200_25(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub Print179_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext277_22(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Load268_26(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call LoadAll45_34(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function PrintLine179_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find458_8(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Address471_35(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Print126_26(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub Find179_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address382_16(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Print186_38(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Sub343_8(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub FindNext179_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal228_17(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Find338_20(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call FindNext38_21(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Add179_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub134_1(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Sub288_39(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Print245_15(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub AddItem179_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add318_30(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Sub139_20(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call LoadAll318_25(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub Address179_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print472_28(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call PrintLine141_36(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call SubTotal138_35(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Sub179_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll53_26(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call SubTotal329_36(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Add393_27(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub Total179_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address413_33(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Address363_23(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call AddItem145_12(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub SubTotal179_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext237_26(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Load288_18(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call PrintLine437_28(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Load179_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total25_15(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Print20_36(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call PrintLine44_25(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub LoadAll179_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem412_33(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Find262_12(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call FindNext178_37(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub Print179_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load281_1(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call AddItem439_18(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call SubTotal275_18(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function PrintLine179_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load345_21(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Address384_26(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Add314_34(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub Find179_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add408_0(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Sub477_6(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call LoadAll415_0(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub FindNext179_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll132_31(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call Print433_19(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call AddItem249_28(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Public Function Add179_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find312_10(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call FindNext286_13(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Address236_6(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Function
Sub AddItem179_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub350_13(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call PrintLine133_32(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Find385_9(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
Private Sub Address179_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine269_28(i) ' calls another
    total = total + x * 1 + Counter179
    total = total + x * 2 + Counter179
    total = total + x * 3 + Counter179
    Call FindNext49_22(i) ' calls another
    total = total + x * 5 + Counter179
    total = total + x * 6 + Counter179
    total = total + x * 7 + Counter179
    Call Print321_35(i) ' calls another
    total = total + x * 9 + Counter179
    total = total + x * 10 + Counter179
    total = total + x * 11 + Counter179
End Sub
