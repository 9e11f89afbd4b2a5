Attribute VB_Name = "Module302"
Option Explicit
Declare Function GetTick302& Lib "kernel32" ()
Global Counter302 As Long
Global Const LIMIT302 = 100 ' upper bound
Private Sub Address302_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll382_33(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call LoadAll218_17(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Print281_39(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Sub302_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load32_34(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call SubTotal372_17(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call SubTotal161_12(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub Total302_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find465_25(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Address197_21(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Load269_1(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub SubTotal302_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll28_15(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call SubTotal314_27(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Total385_39(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Load302_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine486_3(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call LoadAll12_19(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Print347_21(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub LoadAll302_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print196_28(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call PrintLine66_27(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Address376_22(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub Print302_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine88_5(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Print439_25(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call PrintLine340_29(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function PrintLine302_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load299_19(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Load5_25(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call AddItem407_14(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub Find302_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine160_17(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call LoadAll151_12(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Add329_31(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub FindNext302_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll162_37(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Address272_6(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Load274_20(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Add302_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load147_3(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call FindNext95_0(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Load317_1(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub AddItem302_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub220_35(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call PrintLine135_18(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call SubTotal447_14(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub Address302_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal253_28(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Sub146_1(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call SubTotal451_10(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Sub302_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total370_18(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call AddItem46_15(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call LoadAll125_38(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub Total302_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll149_14(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Add26_34(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Print93_23(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub SubTotal302_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load432_18(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Address462_32(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call PrintLine197_16(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Load302_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find26_20(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call FindNext447_32(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Add368_16(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub LoadAll302_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load154_32(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Print341_15(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Total489_19(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub Print302_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load65_13(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Sub287_16(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call PrintLine93_0(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function PrintLine302_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print456_32(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Address152_18(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call FindNext357_14(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub Find302_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine348_21(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Address217_25(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call AddItem62_23(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub FindNext302_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total217_3(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call PrintLine494_7(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Sub322_5(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Add302_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total493_39(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Sub446_1(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call SubTotal97_4(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub AddItem302_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print184_16(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call FindNext305_18(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Sub223_8(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub Address302_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem183_10(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Address144_14(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Total167_29(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Sub302_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total154_6(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call LoadAll7_12(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Find261_37(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub Total302_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem142_15(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call FindNext258_17(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Find164_38(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub SubTotal302_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total415_21(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Find201_37(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call SubTotal94_19(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Load302_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine340_29(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Print292_16(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call AddItem352_33(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub LoadAll302_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll26_5(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call AddItem64_9(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Print257_15(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub Print302_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext123_8(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Find425_29(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Print424_16(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function PrintLine302_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll204_31(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Address275_39(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call PrintLine186_3(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub Find302_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address117_29(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call LoadAll488_23(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call FindNext87_8(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub FindNext302_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find142_36(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Total75_1(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call PrintLine8_25(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Add302_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print399_5(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call PrintLine442_35(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Add179_13(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub AddItem302_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total285_7(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Total93_19(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call LoadAll387_4(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub Address302_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal62_3(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call SubTotal345_8(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call PrintLine389_28(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Public Function Sub302_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub227_28(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Load256_38(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Print387_29(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Function
Sub Total302_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address395_39(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call LoadAll49_6(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Load138_24(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
Private Sub SubTotal302_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load274_20(i) ' calls another
    total = total + x * 1 + Counter302
    total = total + x * 2 + Counter302
    total = total + x * 3 + Counter302
    Call Add314_10(i) ' calls another
    total = total + x * 5 + Counter302
    total = total + x * 6 + Counter302
    total = total + x * 7 + Counter302
    Call Total236_8(i) ' calls another
    total = total + x * 9 + Counter302
    total = total + x * 10 + Counter302
    total = total + x * 11 + Counter302
End Sub
