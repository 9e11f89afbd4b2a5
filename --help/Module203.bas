Attribute VB_Name = "Module203"
Option Explicit
Declare Function GetTick203& Lib "kernel32" ()
Global Counter203 As Long
Global Const LIMIT203 = 100 ' upper bound
Private Sub FindNext203_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print496_4(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Add59_37(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Find367_39(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Add203_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print384_20(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call AddItem178_3(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call PrintLine414_27(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub AddItem203_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll383_20(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call AddItem79_18(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call PrintLine311_34(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub Address203_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add213_39(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call AddItem106_3(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Print410_6(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Sub203_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address467_27(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call LoadAll416_23(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Total114_22(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub Total203_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal413_24(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call FindNext323_24(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Add30_18(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub SubTotal203_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total202_30(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call LoadAll131_8(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Print321_11(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Load203_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll246_25(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Address17_33(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Total211_21(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub LoadAll203_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total457_3(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Print407_9(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call LoadAll467_32(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub Print203_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find19_39(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call LoadAll87_16(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call SubTotal45_8(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function PrintLine203_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find76_30(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call SubTotal194_27(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call SubTotal228_17(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub Find203_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total53_23(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Find163_39(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Add446_34(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub FindNext203_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print464_12(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call AddItem155_2(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call LoadAll350_29(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Add203_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add279_33(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Total457_15(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Total283_33(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub AddItem203_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address29_21(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call AddItem216_13(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call PrintLine462_27(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub Address203_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find262_12(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call PrintLine239_10(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Sub490_5(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Sub203_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print197_27(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Load53_37(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Find214_36(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub Total203_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find85_21(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Print476_0(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call PrintLine289_20(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub SubTotal203_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total257_23(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Add135_33(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call AddItem9_16(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Load203_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll143_8(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Sub463_20(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Load439_23(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub LoadAll203_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine281_28(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Sub312_3(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call AddItem449_32(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub Print203_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext113_30(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call AddItem53_8(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Total63_37(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function PrintLine203_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total436_24(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call LoadAll279_16(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Total369_19(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub Find203_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total226_18(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Sub178_29(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call LoadAll28_27(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub FindNext203_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load197_25(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Sub433_2(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Address207_23(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Add203_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal392_21(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Find433_21(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Load310_20(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub AddItem203_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine297_0(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Add252_36(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Sub384_39(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub Address203_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find257_5(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Find236_26(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call FindNext262_1(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Sub203_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine99_30(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Load129_21(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call FindNext499_28(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub Total203_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem473_20(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Load173_13(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call FindNext331_4(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub SubTotal203_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find372_10(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call FindNext434_21(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call FindNext35_0(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Load203_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine41_4(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Sub266_37(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Address90_32(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub LoadAll203_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load264_30(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call PrintLine467_22(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Sub212_19(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub Print203_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem34_3(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Print223_37(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call LoadAll417_22(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function PrintLine203_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load30_36(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Find183_19(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Find370_0(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub Find203_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal168_5(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Address338_0(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call LoadAll222_37(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub FindNext203_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add189_27(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Find352_6(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Total85_15(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Public Function Add203_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll354_37(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call PrintLine49_20(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Load150_24(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Function
Sub AddItem203_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal5_12(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Sub486_33(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Load357_33(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
Private Sub Address203_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem59_38(i) ' calls another
    total = total + x * 1 + Counter203
    total = total + x * 2 + Counter203
    total = total + x * 3 + Counter203
    Call Add482_22(i) ' calls another
    total = total + x * 5 + Counter203
    total = total + x * 6 + Counter203
    total = total + x * 7 + Counter203
    Call Add231_33(i) ' calls another
    total = total + x * 9 + Counter203
    total = total + x * 10 + Counter203
    total = total + x * 11 + Counter203
End Sub
