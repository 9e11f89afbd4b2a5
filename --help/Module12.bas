Attribute VB_Name = "Module12"
Option Explicit
Declare Function GetTick12& Lib "kernel32" ()
Global Counter12 As Long
Global Const LIMIT12 = 100 ' upper bound
Private Sub Add12_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal21_20(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Sub180_27(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call FindNext39_32(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function AddItem12_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem351_34(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call FindNext57_2(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Add429_15(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub Address12_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total101_23(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Print275_21(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call PrintLine18_3(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Sub12_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub213_6(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Address81_17(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Load357_9(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function Total12_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal5_36(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Find481_21(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Add353_19(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub SubTotal12_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext28_31(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Add101_31(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Find153_25(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Load12_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print41_27(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Print198_2(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Total307_21(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function LoadAll12_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total0_28(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Total73_15(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Print160_16(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub Print12_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem198_31(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Total29_11(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Total229_15(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub PrintLine12_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total53_11(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Sub45_18(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call LoadAll115_0(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function Find12_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal280_13(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Sub204_39(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call LoadAll86_17(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub FindNext12_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine380_1(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call AddItem407_26(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Address418_16(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Add12_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext206_21(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call FindNext246_17(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call FindNext74_9(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function AddItem12_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total204_28(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call SubTotal110_15(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Find43_39(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub Address12_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine40_29(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Address490_4(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Print466_22(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Sub12_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub264_27(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Find380_14(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Print279_17(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function Total12_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load159_39(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Total421_3(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Find181_9(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub SubTotal12_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find142_0(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Address142_4(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call SubTotal350_15(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Load12_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find245_5(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Add472_8(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call SubTotal272_21(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function LoadAll12_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print110_30(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Find396_22(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call AddItem4_21(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub Print12_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem224_5(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Load4_38(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Load72_18(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub PrintLine12_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll299_8(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call AddItem120_13(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Sub120_3(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function Find12_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine419_22(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Add492_24(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Address380_6(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub FindNext12_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find185_17(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Print331_37(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call AddItem443_14(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Add12_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address243_11(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Total105_19(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Print213_11(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function AddItem12_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add45_3(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call LoadAll173_14(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Total354_10(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub Address12_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal161_12(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call FindNext486_29(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Print188_12(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Sub12_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address117_5(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Print251_21(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call LoadAll496_39(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function Total12_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address246_32(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Address32_30(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Load113_25(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub SubTotal12_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address84_38(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call AddItem121_12(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call FindNext282_29(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Load12_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print182_30(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Address233_33(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call AddItem377_20(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function LoadAll12_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem427_30(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Add477_3(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Load380_34(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub Print12_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address285_29(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call LoadAll195_16(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call LoadAll239_8(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub PrintLine12_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add430_38(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Sub37_14(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call SubTotal313_28(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function Find12_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext18_5(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Total64_0(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Find248_26(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub FindNext12_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add427_17(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call AddItem183_22(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call LoadAll89_2(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Add12_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub99_24(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call AddItem336_13(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call PrintLine404_13(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Public Function AddItem12_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print197_39(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Sub11_28(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call FindNext347_12(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Function
Sub Address12_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total227_5(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Add45_27(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call FindNext428_39(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
Private Sub Sub12_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal286_31(i) ' calls another
    total = total + x * 1 + Counter12
    total = total + x * 2 + Counter12
    total = total + x * 3 + Counter12
    Call Print485_15(i) ' calls another
    total = total + x * 5 + Counter12
    total = total + x * 6 + Counter12
    total = total + x * 7 + Counter12
    Call Load30_24(i) ' calls another
    total = total + x * 9 + Counter12
    total = total + x * 10 + Counter12
    total = total + x * 11 + Counter12
End Sub
