Attribute VB_Name = "Module342"
Option Explicit
Declare Function GetTick342& Lib "kernel32" ()
Global Counter342 As Long
Global Const LIMIT342 = 100 ' upper bound
Private Sub Load342_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll210_25(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call SubTotal43_34(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call SubTotal432_5(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function LoadAll342_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load460_2(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Load352_38(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Load454_8(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub Print342_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll491_32(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Total53_35(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Total423_1(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub PrintLine342_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total448_0(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Add256_32(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call SubTotal452_33(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function Find342_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub129_6(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Total359_5(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Print301_19(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub FindNext342_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem433_12(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call AddItem109_36(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call LoadAll88_15(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub Add342_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine407_34(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Print2_30(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call LoadAll196_39(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function AddItem342_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add275_25(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Find166_0(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call FindNext123_32(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub Address342_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub319_20(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Load399_15(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Print258_2(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub Sub342_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load120_30(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call SubTotal436_1(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Total35_5(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function Total342_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add162_18(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Find277_33(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call AddItem72_37(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub SubTotal342_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address467_39(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Add217_11(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Address302_12(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub Load342_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub47_4(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Address271_31(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Total390_34(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function LoadAll342_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find205_9(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Print189_35(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Print30_38(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub Print342_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub50_13(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Total382_30(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call PrintLine34_35(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub PrintLine342_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load353_37(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call LoadAll429_10(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call AddItem25_24(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function Find342_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext15_8(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Address59_3(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Print354_2(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub FindNext342_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load228_18(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Total94_6(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Sub305_10(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub Add342_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load395_7(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Address430_28(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call SubTotal401_12(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function AddItem342_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub116_31(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Sub416_31(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call LoadAll220_39(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub Address342_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print434_6(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call PrintLine127_2(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Total211_9(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub Sub342_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine231_18(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call LoadAll389_26(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call AddItem300_13(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function Total342_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext442_25(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Address437_21(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Total384_4(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub SubTotal342_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address275_39(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Sub281_22(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call FindNext488_3(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub Load342_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub155_28(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Load392_22(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Find45_37(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function LoadAll342_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total366_22(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Address248_30(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call FindNext450_29(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub Print342_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total320_8(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call LoadAll64_15(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Sub277_26(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub PrintLine342_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll188_11(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Add75_21(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Find242_8(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function Find342_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find56_26(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Address251_27(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call LoadAll20_11(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub FindNext342_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll345_34(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call PrintLine166_35(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Find212_26(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub Add342_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load326_28(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Sub302_1(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Sub438_21(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function AddItem342_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print484_28(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call FindNext399_32(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Load59_7(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub Address342_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub300_15(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Find101_29(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Add212_16(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub Sub342_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext22_1(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Sub115_32(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call LoadAll45_34(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function Total342_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext183_8(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Print288_8(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Find302_32(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub SubTotal342_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub108_3(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Find125_17(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Print49_31(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub Load342_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub4_11(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call SubTotal101_36(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Print159_5(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Public Function LoadAll342_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem478_15(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call PrintLine333_12(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call SubTotal54_35(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Function
Sub Print342_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine163_26(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call AddItem48_13(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call LoadAll189_34(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
Private Sub PrintLine342_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext138_5(i) ' calls another
    total = total + x * 1 + Counter342
    total = total + x * 2 + Counter342
    total = total + x * 3 + Counter342
    Call Add291_33(i) ' calls another
    total = total + x * 5 + Counter342
    total = total + x * 6 + Counter342
    total = total + x * 7 + Counter342
    Call Total378_10(i) ' calls another
    total = total + x * 9 + Counter342
    total = total + x * 10 + Counter342
    total = total + x * 11 + Counter342
End Sub
