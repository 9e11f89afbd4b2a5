Attribute VB_Name = "Module104"
Option Explicit
Declare Function GetTick104& Lib "kernel32" ()
Global Counter104 As Long
Global Const LIMIT104 = 100 ' upper bound
Private Sub Print104_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine42_27(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Print7_1(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call AddItem59_26(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function PrintLine104_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print463_1(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call SubTotal498_35(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call AddItem484_21(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub Find104_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext297_38(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Find83_35(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Load257_25(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub FindNext104_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine265_32(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Sub202_5(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Total399_37(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function Add104_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load289_5(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Print380_24(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call FindNext88_7(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub AddItem104_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add205_23(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call AddItem356_5(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call AddItem429_4(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub Address104_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext31_28(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Total129_7(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call LoadAll221_38(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function Sub104_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add383_1(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call PrintLine337_32(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Add269_19(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub Total104_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub126_33(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call FindNext349_34(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call AddItem223_18(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub SubTotal104_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add323_25(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Address232_22(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call LoadAll143_8(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function Load104_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine321_24(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Sub476_31(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Address37_1(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub LoadAll104_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address468_2(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Add127_5(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Load450_12(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub Print104_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add18_18(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Add164_4(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Add404_28(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function PrintLine104_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print113_15(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Print183_17(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Address96_2(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub Find104_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total154_6(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call SubTotal53_36(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Sub448_35(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub FindNext104_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add471_9(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Add260_28(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call FindNext432_11(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function Add104_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address227_15(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Print30_38(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Total480_4(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub AddItem104_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total221_23(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Print51_29(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Add218_10(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub Address104_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal136_37(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Load87_15(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Address362_36(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function Sub104_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub395_16(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Total240_16(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call SubTotal298_7(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub Total104_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total97_27(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Find303_31(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Address204_14(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub SubTotal104_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total131_17(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Total304_12(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Sub212_7(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function Load104_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find379_39(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call AddItem485_32(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Load405_21(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub LoadAll104_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal198_35(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call AddItem424_33(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call PrintLine175_2(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub Print104_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load101_25(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Total144_28(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Total85_15(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function PrintLine104_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine198_39(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Find229_9(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call PrintLine488_25(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub Find104_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub308_31(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call SubTotal375_2(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Load46_32(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub FindNext104_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print426_2(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call PrintLine495_6(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call PrintLine493_20(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function Add104_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine314_7(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call SubTotal370_19(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Load36_30(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub AddItem104_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext228_11(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Print395_33(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call AddItem394_27(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub Address104_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine397_32(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Total421_39(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Address288_14(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function Sub104_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print246_2(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call AddItem63_34(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Sub205_14(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub Total104_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal299_18(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Find323_23(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Print170_18(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub SubTotal104_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address107_39(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Sub68_31(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Add367_29(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function Load104_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address423_11(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Print264_8(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Sub422_1(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub LoadAll104_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total33_31(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Add11_37(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Add459_21(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub Print104_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal415_22(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call SubTotal461_24(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Load393_21(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Public Function PrintLine104_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem70_27(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Print230_30(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Load247_11(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Function
Sub Find104_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext95_0(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Sub293_10(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Load120_30(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
Private Sub FindNext104_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total175_33(i) ' calls another
    total = total + x * 1 + Counter104
    total = total + x * 2 + Counter104
    total = total + x * 3 + Counter104
    Call Load155_19(i) ' calls another
    total = total + x * 5 + Counter104
    total = total + x * 6 + Counter104
    total = total + x * 7 + Counter104
    Call Find477_1(i) ' calls another
    total = total + x * 9 + Counter104
    total = total + x * 10 + Counter104
    total = total + x * 11 + Counter104
End Sub
