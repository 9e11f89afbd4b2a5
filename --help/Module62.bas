Attribute VB_Name = "Module62"
Option Explicit
Declare Function GetTick62& Lib "kernel32" ()
Global Counter62 As Long
Global Const LIMIT62 = 100 ' upper bound
Private Sub Address62_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find130_24(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call PrintLine261_12(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Find285_13(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Sub62_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine321_0(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call PrintLine230_19(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call FindNext395_36(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub Total62_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print39_5(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call FindNext392_3(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call FindNext366_5(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub SubTotal62_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem121_12(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Load471_27(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Load31_35(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Load62_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find427_27(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Sub106_29(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Load267_39(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub LoadAll62_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load59_7(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call LoadAll254_5(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call SubTotal294_35(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub Print62_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address183_23(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call SubTotal414_23(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Find249_1(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function PrintLine62_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll353_14(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call LoadAll428_23(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Add459_21(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub Find62_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print193_31(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call LoadAll255_4(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call LoadAll392_23(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub FindNext62_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add22_2(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call LoadAll119_20(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Address125_9(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Add62_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext459_32(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call FindNext343_16(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Add178_14(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub AddItem62_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine114_3(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call SubTotal163_22(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Load326_4(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub Address62_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll441_22(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Total296_20(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call LoadAll290_17(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Sub62_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem161_8(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call LoadAll65_2(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Total377_35(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub Total62_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem246_31(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call FindNext190_25(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Total222_22(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub SubTotal62_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext216_35(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call PrintLine257_28(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call FindNext227_36(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Load62_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine125_28(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Load227_19(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call AddItem128_29(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub LoadAll62_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address333_29(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Find3_31(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call SubTotal315_2(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub Print62_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add183_9(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call PrintLine242_19(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call PrintLine274_11(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function PrintLine62_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add219_9(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Find456_22(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call SubTotal126_11(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub Find62_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub131_28(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call AddItem129_4(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Load329_13(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub FindNext62_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal426_23(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call FindNext271_28(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call AddItem222_31(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Add62_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal132_29(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call AddItem27_10(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Sub109_14(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub AddItem62_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext292_7(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call AddItem253_36(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Print344_24(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub Address62_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find56_2(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call PrintLine303_30(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call PrintLine397_32(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Sub62_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find244_6(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Add418_38(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Print276_20(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub Total62_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load200_34(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call LoadAll153_10(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Total114_34(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub SubTotal62_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load495_27(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call AddItem484_9(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call AddItem357_4(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Load62_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext245_18(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call PrintLine50_31(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Print20_24(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub LoadAll62_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add265_23(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Print398_30(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Add10_38(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub Print62_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load305_25(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call SubTotal473_0(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call PrintLine307_38(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function PrintLine62_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine76_5(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call LoadAll493_6(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call LoadAll133_6(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub Find62_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem23_2(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call AddItem367_18(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Find73_33(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub FindNext62_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find406_0(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call PrintLine479_34(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Total13_39(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Add62_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print113_3(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Total314_38(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Address277_25(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub AddItem62_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine36_33(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Total455_29(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call LoadAll27_28(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub Address62_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find328_18(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Total132_16(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Add369_27(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Public Function Sub62_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load94_32(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call FindNext421_22(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Address395_3(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Function
Sub Total62_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find365_5(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Load83_19(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Find178_36(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
Private Sub SubTotal62_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print451_1(i) ' calls another
    total = total + x * 1 + Counter62
    total = total + x * 2 + Counter62
    total = total + x * 3 + Counter62
    Call Print326_30(i) ' calls another
    total = total + x * 5 + Counter62
    total = total + x * 6 + Counter62
    total = total + x * 7 + Counter62
    Call Print329_27(i) ' calls another
    total = total + x * 9 + Counter62
    total = total + x * 10 + Counter62
    total = total + x * 11 + Counter62
End Sub
