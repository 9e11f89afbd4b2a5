Attribute VB_Name = "Module137"
Option Explicit
Declare Function GetTick137& Lib "kernel32" ()
Global Counter137 As Long
Global Const LIMIT137 = 100 ' upper bound
Private Sub SubTotal137_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal189_8(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Address257_21(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Load250_20(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Load137_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address460_10(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call SubTotal304_13(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Find446_8(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub LoadAll137_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll34_21(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call AddItem268_21(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call AddItem218_35(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub Print137_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine163_26(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call LoadAll417_10(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call AddItem28_21(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function PrintLine137_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll477_34(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Load52_26(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Print319_13(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub Find137_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll364_27(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call AddItem298_39(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call FindNext38_9(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub FindNext137_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal302_3(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call AddItem72_13(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call LoadAll190_21(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Add137_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print198_14(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call FindNext377_6(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Find481_33(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub AddItem137_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext22_37(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call AddItem60_25(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call PrintLine72_33(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub Address137_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find127_39(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call AddItem395_2(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Address473_9(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Sub137_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address158_0(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Add228_36(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Load108_30(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub Total137_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext162_17(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Add64_20(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Print393_11(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub SubTotal137_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal72_5(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Load27_27(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call FindNext15_8(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Load137_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext344_27(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Total186_22(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call PrintLine476_1(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub LoadAll137_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print45_11(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Find222_28(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call AddItem52_9(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub Print137_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find102_4(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Add204_12(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call PrintLine235_26(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function PrintLine137_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem432_25(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call SubTotal52_25(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call PrintLine23_10(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub Find137_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find195_31(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Add226_38(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Add155_25(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub FindNext137_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total295_33(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Total279_1(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Print415_13(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Add137_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext469_34(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call LoadAll474_13(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Find280_18(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub AddItem137_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal291_38(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call AddItem53_8(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call PrintLine57_12(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub Address137_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal65_12(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call FindNext217_22(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call SubTotal329_0(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Sub137_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print203_9(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Address302_12(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Load331_35(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub Total137_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find78_28(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call AddItem215_14(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call LoadAll140_23(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub SubTotal137_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find166_12(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Total249_19(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call SubTotal428_21(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Load137_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address113_33(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call SubTotal297_8(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call FindNext282_5(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub LoadAll137_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal481_4(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Sub209_22(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Add388_20(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub Print137_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address405_17(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Find440_26(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call FindNext400_7(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function PrintLine137_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total224_32(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Add79_17(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Add368_28(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub Find137_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add496_8(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Address297_29(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Find407_11(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub FindNext137_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find204_10(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Print325_7(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Address347_27(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Add137_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total308_8(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Address435_23(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Print179_9(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub AddItem137_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load405_9(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Total184_12(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call FindNext72_23(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub Address137_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address68_6(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call FindNext180_35(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call PrintLine219_30(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Sub137_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address10_28(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call FindNext387_8(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Total269_23(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub Total137_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub203_16(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call AddItem35_38(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Total202_18(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub SubTotal137_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total481_15(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call SubTotal135_26(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Total258_34(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Public Function Load137_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address38_12(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call FindNext287_0(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call Address202_16(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Function
Sub LoadAll137_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub278_37(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call Print441_11(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call LoadAll120_19(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
Private Sub Print137_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print19_1(i) ' calls another
    total = total + x * 1 + Counter137
    total = total + x * 2 + Counter137
    total = total + x * 3 + Counter137
    Call FindNext177_14(i) ' calls another
    total = total + x * 5 + Counter137
    total = total + x * 6 + Counter137
    total = total + x * 7 + Counter137
    Call LoadAll437_2(i) ' calls another
    total = total + x * 9 + Counter137
    total = total + x * 10 + Counter137
    total = total + x * 11 + Counter137
End Sub
