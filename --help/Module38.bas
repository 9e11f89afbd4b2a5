Attribute VB_Name = "Module38"
Option Explicit
Declare Function GetTick38& Lib "kernel32" ()
Global Counter38 As Long
Global Const LIMIT38 = 100 ' upper bound
Private Sub Address38_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll268_27(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Find28_6(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call SubTotal90_11(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Sub38_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add219_33(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Address258_20(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call AddItem120_25(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub Total38_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine474_27(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call PrintLine400_29(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call LoadAll276_31(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub SubTotal38_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine256_5(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Sub280_11(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call LoadAll118_21(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Load38_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address422_24(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call AddItem251_14(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call LoadAll174_25(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub LoadAll38_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub159_12(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Address414_32(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Address171_35(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub Print38_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address246_20(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call FindNext297_2(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call PrintLine239_34(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function PrintLine38_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address220_22(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Add403_29(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Add229_35(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub Find38_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub129_18(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Print368_0(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Add349_11(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub FindNext38_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address374_36(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Load47_19(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call SubTotal494_3(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Add38_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find376_30(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call FindNext52_19(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call PrintLine231_18(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub AddItem38_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext191_36(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Load371_7(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Print341_3(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub Address38_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total301_27(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call SubTotal248_21(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Total13_27(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Sub38_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext460_19(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Find88_6(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Find279_31(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub Total38_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load319_11(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Load207_39(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Load93_33(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub SubTotal38_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem247_30(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Sub389_22(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Load476_34(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Load38_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total229_39(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Load211_35(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call FindNext373_34(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub LoadAll38_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load119_7(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Find126_4(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call LoadAll112_3(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub Print38_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find231_7(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Add57_27(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call FindNext481_22(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function PrintLine38_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add88_32(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Sub108_15(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call SubTotal312_17(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub Find38_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub119_16(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Print108_8(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Total208_36(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub FindNext38_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine290_7(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Address383_27(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Total355_21(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Add38_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total275_5(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Find416_26(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call FindNext240_23(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub AddItem38_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print497_15(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call FindNext402_17(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call FindNext164_27(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub Address38_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add228_0(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call LoadAll219_4(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Add369_15(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Sub38_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load218_28(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Total33_19(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Print10_22(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub Total38_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll326_17(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Add361_35(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call FindNext97_34(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub SubTotal38_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal264_5(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Add258_18(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call PrintLine390_3(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Load38_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print110_18(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Address156_38(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Sub29_22(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub LoadAll38_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll366_13(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Find26_32(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Address232_34(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub Print38_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total352_0(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Print402_26(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Print387_17(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function PrintLine38_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total303_25(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Total74_14(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Add470_34(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub Find38_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address403_7(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Total209_11(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Address97_1(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub FindNext38_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print225_11(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Address325_13(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call PrintLine151_14(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Add38_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext216_23(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Total255_13(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Load54_24(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub AddItem38_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print380_36(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Find360_10(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Address35_15(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub Address38_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll426_1(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Address103_19(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call FindNext20_3(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Public Function Sub38_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub87_24(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Sub455_16(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call FindNext294_29(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Function
Sub Total38_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print298_22(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Add54_6(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call FindNext351_8(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
Private Sub SubTotal38_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem220_9(i) ' calls another
    total = total + x * 1 + Counter38
    total = total + x * 2 + Counter38
    total = total + x * 3 + Counter38
    Call Address10_28(i) ' calls another
    total = total + x * 5 + Counter38
    total = total + x * 6 + Counter38
    total = total + x * 7 + Counter38
    Call Sub368_31(i) ' calls another
    total = total + x * 9 + Counter38
    total = total + x * 10 + Counter38
    total = total + x * 11 + Counter38
End Sub
