Attribute VB_Name = "Module19"
Option Explicit
Declare Function GetTick19& Lib "kernel32" ()
Global Counter19 As Long
Global Const LIMIT19 = 100 ' upper bound
Private Sub LoadAll19_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total479_5(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Print453_11(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call PrintLine420_21(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function Print19_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address103_31(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call PrintLine487_14(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call FindNext478_13(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub PrintLine19_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext357_14(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call PrintLine205_20(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call PrintLine351_30(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub Find19_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find471_31(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call LoadAll429_10(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Find256_30(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function FindNext19_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print151_1(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Add188_16(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Address12_38(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub Add19_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal255_26(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Address417_29(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call SubTotal68_33(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub AddItem19_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal388_1(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call FindNext3_8(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Address109_1(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function Address19_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext197_6(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call FindNext91_28(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Add134_34(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub Sub19_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal448_25(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call AddItem448_9(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call AddItem281_20(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub Total19_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal50_39(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Total389_35(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Address205_1(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function SubTotal19_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total219_13(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Address381_17(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call SubTotal146_3(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub Load19_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add221_19(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Print217_19(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Sub167_28(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub LoadAll19_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll424_3(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Find364_18(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Add393_27(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function Print19_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find278_8(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call FindNext68_3(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Find345_13(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub PrintLine19_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll140_23(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Load235_23(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Address332_6(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub Find19_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find370_36(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Load128_10(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Total208_12(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function FindNext19_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print187_13(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call SubTotal246_35(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call AddItem368_29(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub Add19_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem13_0(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Add297_3(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Print13_31(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub AddItem19_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll29_14(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Find141_1(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Print461_15(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function Address19_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add432_24(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Print188_24(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Address484_10(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub Sub19_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add415_29(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Print204_8(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Find143_35(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub Total19_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add345_15(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call LoadAll173_38(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call LoadAll410_29(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function SubTotal19_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine267_6(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Sub167_28(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call SubTotal3_2(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub Load19_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub295_20(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Find69_1(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Load228_30(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub LoadAll19_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem450_19(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call FindNext176_15(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call LoadAll228_19(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function Print19_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print188_24(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call PrintLine314_7(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Total384_4(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub PrintLine19_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext112_31(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Print282_2(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Add263_37(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub Find19_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load216_18(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Address271_7(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call FindNext220_7(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function FindNext19_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find472_30(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call PrintLine248_1(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Address361_25(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub Add19_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load171_39(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call SubTotal53_24(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call AddItem43_6(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub AddItem19_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load3_27(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Load205_5(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Total408_16(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function Address19_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal125_12(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call SubTotal371_18(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call FindNext204_23(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub Sub19_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub58_29(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call AddItem220_33(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Total167_5(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub Total19_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add466_38(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Total451_9(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Find475_39(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function SubTotal19_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total123_1(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Add388_32(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Print458_18(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub Load19_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total198_22(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call SubTotal314_39(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call PrintLine77_16(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub LoadAll19_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find112_18(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Print360_8(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Print55_37(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Public Function Print19_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find376_6(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call SubTotal461_24(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Add229_23(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Function
Sub PrintLine19_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub196_23(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call Find217_9(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Find220_18(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
Private Sub Find19_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load64_26(i) ' calls another
    total = total + x * 1 + Counter19
    total = total + x * 2 + Counter19
    total = total + x * 3 + Counter19
    Call PrintLine8_25(i) ' calls another
    total = total + x * 5 + Counter19
    total = total + x * 6 + Counter19
    total = total + x * 7 + Counter19
    Call Add284_28(i) ' calls another
    total = total + x * 9 + Counter19
    total = total + x * 10 + Counter19
    total = total + x * 11 + Counter19
End Sub
