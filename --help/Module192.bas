Attribute VB_Name = "Module192"
Option Explicit
Declare Function GetTick192& Lib "kernel32" ()
Global Counter192 As Long
Global Const LIMIT192 = 100 ' upper bound
Private Sub Add192_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll408_19(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Sub415_8(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Sub175_20(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function AddItem192_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total116_32(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call FindNext364_31(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Load413_25(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub Address192_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext311_12(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Total489_7(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Address295_7(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Sub192_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total157_39(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call PrintLine235_38(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call SubTotal413_12(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function Total192_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem428_5(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Sub171_0(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Print258_2(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub SubTotal192_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find356_38(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Address153_17(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call FindNext131_24(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Load192_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add417_39(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Sub128_19(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Print366_2(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function LoadAll192_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print321_23(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Total370_6(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Address343_31(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub Print192_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address304_34(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call SubTotal37_16(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Address326_12(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub PrintLine192_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub198_33(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Address422_24(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Sub330_33(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function Find192_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load120_18(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Print341_3(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Print388_4(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub FindNext192_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine222_3(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Address282_32(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Find388_30(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Add192_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address111_23(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Find159_31(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call SubTotal77_36(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function AddItem192_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load423_27(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call PrintLine238_35(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Find130_24(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub Address192_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find416_14(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Print192_20(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call PrintLine18_39(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Sub192_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub161_10(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Sub278_25(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Add47_37(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function Total192_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll436_27(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Sub421_38(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Find462_16(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub SubTotal192_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find206_20(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Address234_20(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Add84_24(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Load192_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address359_27(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Print447_29(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Add158_22(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function LoadAll192_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine170_19(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call AddItem62_11(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call SubTotal259_22(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub Print192_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find267_7(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Sub349_26(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Sub406_5(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub PrintLine192_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add445_23(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Sub471_12(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call PrintLine160_5(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function Find192_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem190_3(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call LoadAll241_18(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call SubTotal344_21(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub FindNext192_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address41_9(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call PrintLine474_39(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Add468_12(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Add192_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine486_39(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Add258_30(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Find231_31(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function AddItem192_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine10_35(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Sub170_1(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call SubTotal352_1(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub Address192_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total268_24(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Total482_2(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Address470_36(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Sub192_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub209_22(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Add463_5(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call AddItem394_15(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function Total192_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print233_3(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Sub112_23(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Print345_11(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub SubTotal192_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add216_24(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Find82_24(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Total384_4(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Load192_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal59_18(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Load170_16(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Find188_26(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function LoadAll192_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem189_16(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Address22_16(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Print127_37(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub Print192_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub148_35(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call PrintLine66_3(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Print186_26(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub PrintLine192_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load4_38(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call PrintLine302_31(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call LoadAll121_30(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function Find192_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal494_27(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Add126_18(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call AddItem323_38(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub FindNext192_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add80_16(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Add97_35(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call PrintLine5_28(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Add192_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total85_3(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call AddItem298_39(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Total16_0(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Public Function AddItem192_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address33_5(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call LoadAll349_18(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Find50_8(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Function
Sub Address192_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine223_38(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Print152_0(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Total208_24(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
Private Sub Sub192_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print267_5(i) ' calls another
    total = total + x * 1 + Counter192
    total = total + x * 2 + Counter192
    total = total + x * 3 + Counter192
    Call Load387_39(i) ' calls another
    total = total + x * 5 + Counter192
    total = total + x * 6 + Counter192
    total = total + x * 7 + Counter192
    Call Address341_33(i) ' calls another
    total = total + x * 9 + Counter192
    total = total + x * 10 + Counter192
    total = total + x * 11 + Counter192
End Sub
