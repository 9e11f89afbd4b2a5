Attribute VB_Name = "Module249"
Option Explicit
Declare Function GetTick249& Lib "kernel32" ()
Global Counter249 As Long
Global Const LIMIT249 = 100 ' upper bound
Private Sub PrintLine249_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total402_34(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Load239_31(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call PrintLine404_13(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function Find249_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total22_30(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Load478_32(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Find297_25(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub FindNext249_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total324_28(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call SubTotal489_32(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Address392_6(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Add249_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load172_26(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Address384_2(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call LoadAll336_19(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function AddItem249_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal361_16(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Sub104_31(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Address403_31(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub Address249_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext383_24(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Add433_35(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call PrintLine95_22(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Sub249_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine477_36(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call AddItem115_30(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Print177_11(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function Total249_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load341_25(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Sub440_19(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call PrintLine294_39(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub SubTotal249_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total272_20(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Print114_2(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Print378_2(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Load249_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add425_31(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call LoadAll83_32(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Load131_7(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function LoadAll249_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext256_31(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Print421_19(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Add147_33(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub Print249_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print306_2(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Print259_37(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Sub302_1(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub PrintLine249_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address343_19(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Add374_10(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Add2_10(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function Find249_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total192_28(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call PrintLine175_14(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Add308_4(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub FindNext249_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext384_11(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Total165_19(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Sub180_39(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Add249_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal70_7(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Load35_7(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Address200_18(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function AddItem249_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find424_18(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Find118_24(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call SubTotal52_1(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub Address249_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print44_36(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call SubTotal258_11(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Print217_19(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Sub249_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load123_3(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Address54_8(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Address238_16(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function Total249_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print424_16(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call FindNext264_35(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Total225_7(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub SubTotal249_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find69_25(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Print203_9(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Print438_38(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Load249_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add358_2(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call PrintLine357_0(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call PrintLine54_27(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function LoadAll249_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print137_39(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Address491_15(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Address419_15(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub Print249_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll100_39(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Address294_8(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call AddItem54_19(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub PrintLine249_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine141_24(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Sub27_36(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Total135_1(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function Find249_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal328_13(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Find11_35(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Sub105_18(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub FindNext249_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add279_33(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Load430_8(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Find75_31(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Add249_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine52_5(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Find3_31(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call LoadAll283_24(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function AddItem249_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find134_20(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Address181_13(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Sub230_25(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub Address249_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub351_0(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call FindNext164_39(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call SubTotal260_9(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Sub249_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem275_14(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Sub148_11(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Total266_2(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function Total249_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address196_22(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Total97_15(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call FindNext306_5(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub SubTotal249_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext189_38(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Sub477_30(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Print45_11(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Load249_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add317_19(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Total444_16(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Address12_38(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function LoadAll249_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub7_32(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call AddItem368_17(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Find49_9(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub Print249_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll363_4(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Load68_10(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call AddItem244_33(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub PrintLine249_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll20_23(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call Address33_17(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Print434_6(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Public Function Find249_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext206_21(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call PrintLine59_22(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Print93_35(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Function
Sub FindNext249_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find1_21(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call FindNext144_11(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call FindNext108_23(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
Private Sub Add249_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll59_8(i) ' calls another
    total = total + x * 1 + Counter249
    total = total + x * 2 + Counter249
    total = total + x * 3 + Counter249
    Call AddItem153_28(i) ' calls another
    total = total + x * 5 + Counter249
    total = total + x * 6 + Counter249
    total = total + x * 7 + Counter249
    Call Total8_32(i) ' calls another
    total = total + x * 9 + Counter249
    total = total + x * 10 + Counter249
    total = total + x * 11 + Counter249
End Sub
