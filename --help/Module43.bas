Attribute VB_Name = "Module43"
Option Explicit
Declare Function GetTick43& Lib "kernel32" ()
Global Counter43 As Long
Global Const LIMIT43 = 100 ' upper bound
Private Sub LoadAll43_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll76_15(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Print202_22(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Sub431_4(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function Print43_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print305_39(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Total38_38(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Find134_32(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub PrintLine43_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine331_14(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Find429_13(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Load300_6(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub Find43_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll6_37(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Add238_14(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call FindNext446_9(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function FindNext43_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total66_10(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Add393_27(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Load411_27(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub Add43_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print131_33(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call SubTotal387_14(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Print330_38(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub AddItem43_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total241_27(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Address261_29(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Find107_23(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function Address43_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add35_1(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call FindNext171_8(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call PrintLine322_23(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub Sub43_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal43_22(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call SubTotal53_24(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call FindNext497_30(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub Total43_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub159_12(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Address109_25(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Add244_20(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function SubTotal43_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print249_35(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call LoadAll225_22(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call SubTotal235_34(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub Load43_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address413_9(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Load119_19(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Load30_12(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub LoadAll43_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine468_33(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Print74_30(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Add370_2(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function Print43_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem327_34(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Total445_39(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call LoadAll433_18(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub PrintLine43_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print284_24(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call SubTotal14_15(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Find381_1(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub Find43_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address325_13(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call SubTotal87_38(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Print218_18(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function FindNext43_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address395_15(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call FindNext88_7(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Load186_36(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub Add43_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine175_2(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Sub341_10(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call AddItem215_38(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub AddItem43_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find365_17(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call LoadAll235_12(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Sub304_35(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function Address43_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine441_0(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Address236_6(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Find476_14(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub Sub43_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address96_2(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call LoadAll181_18(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call LoadAll70_33(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub Total43_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal224_33(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Print149_15(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call FindNext140_39(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function SubTotal43_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub265_26(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call SubTotal460_13(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call SubTotal296_9(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub Load43_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address30_32(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Print380_36(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Load441_33(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub LoadAll43_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load450_24(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call PrintLine66_39(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call AddItem250_15(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function Print43_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine340_17(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Find273_13(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call LoadAll37_18(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub PrintLine43_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal329_0(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call LoadAll371_32(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call PrintLine141_24(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub Find43_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext177_38(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Add81_27(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Total249_31(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function FindNext43_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem153_28(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call FindNext47_0(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call PrintLine468_9(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub Add43_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext152_39(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Add312_24(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call SubTotal377_0(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub AddItem43_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal299_30(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call PrintLine33_36(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Print234_26(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function Address43_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem410_23(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Print0_8(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Find177_13(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub Sub43_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total337_15(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call AddItem141_16(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Print409_19(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub Total43_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll495_28(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Print222_38(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call LoadAll239_20(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function SubTotal43_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub172_35(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call LoadAll139_24(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Total216_4(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub Load43_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext484_31(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Total315_1(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call FindNext301_22(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub LoadAll43_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub10_5(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Find340_30(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Address482_36(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Public Function Print43_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem60_37(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call SubTotal322_31(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call Address450_8(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Function
Sub PrintLine43_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add298_38(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call Add48_0(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call PrintLine264_21(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
Private Sub Find43_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address224_6(i) ' calls another
    total = total + x * 1 + Counter43
    total = total + x * 2 + Counter43
    total = total + x * 3 + Counter43
    Call LoadAll451_0(i) ' calls another
    total = total + x * 5 + Counter43
    total = total + x * 6 + Counter43
    total = total + x * 7 + Counter43
    Call PrintLine457_20(i) ' calls another
    total = total + x * 9 + Counter43
    total = total + x * 10 + Counter43
    total = total + x * 11 + Counter43
End Sub
