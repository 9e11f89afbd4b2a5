Attribute VB_Name = "Module284"
Option Explicit
Declare Function GetTick284& Lib "kernel32" ()
Global Counter284 As Long
Global Const LIMIT284 = 100 ' upper bound
Private Sub Print284_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print130_34(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Address438_8(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call LoadAll468_31(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function PrintLine284_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add120_0(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Total52_36(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Add197_31(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub Find284_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address205_25(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Sub347_4(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call PrintLine32_1(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub FindNext284_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine495_6(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Print19_37(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Total381_19(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function Add284_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine284_37(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine417_12(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Total416_8(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub AddItem284_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total288_28(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Add80_16(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call LoadAll185_26(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub Address284_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine295_14(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine4_17(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Sub78_33(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function Sub284_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal240_29(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine163_2(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Sub129_30(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub Total284_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print218_6(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call LoadAll217_18(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call AddItem429_4(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub SubTotal284_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub281_22(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call SubTotal290_3(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call PrintLine36_21(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function Load284_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll238_21(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Total123_1(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Find368_2(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub LoadAll284_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal239_30(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Add55_29(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call PrintLine408_21(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub Print284_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem116_17(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call LoadAll453_22(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Total136_36(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function PrintLine284_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load168_6(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine13_20(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Find0_22(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub Find284_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem70_27(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Sub96_27(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call FindNext454_37(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub FindNext284_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load31_11(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine35_34(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call AddItem31_30(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function Add284_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub67_32(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Load315_15(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call AddItem268_9(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub AddItem284_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total451_9(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Sub158_13(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call LoadAll138_1(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub Address284_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal357_32(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Print336_20(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Add278_10(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function Sub284_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load395_7(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call AddItem148_21(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call AddItem422_11(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub Total284_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total386_14(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine311_22(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call FindNext47_12(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub SubTotal284_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub473_22(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call FindNext44_39(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call LoadAll135_16(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function Load284_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem306_19(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Find343_3(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Load143_7(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub LoadAll284_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem220_33(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Print88_16(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Find327_19(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub Print284_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem466_39(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Find282_16(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call LoadAll100_3(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function PrintLine284_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load154_8(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Add274_38(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call PrintLine198_39(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub Find284_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll465_22(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine336_33(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Load72_18(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub FindNext284_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem146_35(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Total450_34(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Find242_20(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function Add284_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print428_24(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Total312_4(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call LoadAll66_25(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub AddItem284_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine14_19(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call SubTotal29_0(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call PrintLine315_18(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub Address284_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total309_31(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call FindNext487_4(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call LoadAll496_27(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function Sub284_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll142_21(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call FindNext150_29(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call SubTotal413_36(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub Total284_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find12_10(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine42_39(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call PrintLine134_19(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub SubTotal284_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add346_26(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call FindNext449_30(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Find38_8(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function Load284_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find29_5(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call LoadAll436_39(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Sub221_10(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub LoadAll284_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext44_27(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine84_21(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Add45_39(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub Print284_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll354_1(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Address118_28(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Total475_9(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Public Function PrintLine284_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine116_37(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call AddItem84_1(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Address439_7(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Function
Sub Find284_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total399_13(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call Address127_19(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call AddItem338_35(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
Private Sub FindNext284_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find475_27(i) ' calls another
    total = total + x * 1 + Counter284
    total = total + x * 2 + Counter284
    total = total + x * 3 + Counter284
    Call PrintLine72_21(i) ' calls another
    total = total + x * 5 + Counter284
    total = total + x * 6 + Counter284
    total = total + x * 7 + Counter284
    Call Total11_17(i) ' calls another
    total = total + x * 9 + Counter284
    total = total + x * 10 + Counter284
    total = total + x * 11 + Counter284
End Sub
