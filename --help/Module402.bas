Attribute VB_Name = "Module402"
Option Explicit
Declare Function GetTick402& Lib "kernel32" ()
Global Counter402 As Long
Global Const LIMIT402 = 100 ' upper bound
Private Sub Load402_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total371_17(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call LoadAll222_1(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Print115_13(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function LoadAll402_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll317_26(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call FindNext351_8(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Load324_18(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub Print402_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print175_1(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Print446_18(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Address229_25(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub PrintLine402_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll226_33(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Total70_30(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call LoadAll41_14(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function Find402_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal302_27(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call LoadAll199_36(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call FindNext196_7(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub FindNext402_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub467_4(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call SubTotal61_16(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Sub122_13(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub Add402_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print136_16(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Find282_28(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call SubTotal422_15(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function AddItem402_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem386_11(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call AddItem300_13(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call AddItem299_26(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub Address402_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub128_19(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call PrintLine255_30(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Address486_20(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub Sub402_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find78_4(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Find416_2(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call FindNext143_12(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function Total402_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add191_13(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Address9_29(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Print496_16(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub SubTotal402_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print109_31(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Address214_16(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Find369_13(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub Load402_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add46_2(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Address175_31(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Find185_5(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function LoadAll402_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal126_11(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Address182_12(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Total275_17(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub Print402_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total216_16(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call AddItem433_12(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call LoadAll386_29(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub PrintLine402_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem370_27(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Find353_29(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Find366_28(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function Find402_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem211_6(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Add225_3(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Sub207_36(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub FindNext402_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal327_2(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call FindNext75_32(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Sub360_27(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub Add402_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll150_37(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Address381_17(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Address354_8(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function AddItem402_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find113_29(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Total14_14(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Load215_19(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub Address402_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll250_9(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call SubTotal459_2(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Load483_15(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub Sub402_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext38_21(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call FindNext276_35(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Load202_20(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function Total402_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address423_23(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Add482_34(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Add445_11(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub SubTotal402_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine397_32(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Total168_4(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call FindNext325_34(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub Load402_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add251_37(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Print318_26(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call FindNext442_25(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function LoadAll402_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub298_29(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call AddItem204_1(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Load428_10(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub Print402_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub44_19(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Sub360_27(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call SubTotal242_27(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub PrintLine402_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load445_29(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call PrintLine238_35(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Print134_30(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function Find402_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load244_14(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call SubTotal224_21(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Add285_27(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub FindNext402_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address409_37(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Find419_23(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Add247_17(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub Add402_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find192_34(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Print446_30(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call SubTotal384_5(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function AddItem402_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load435_15(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Find477_37(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Print413_39(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub Address402_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext461_18(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Sub411_0(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Sub63_12(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub Sub402_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find408_10(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Sub316_23(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Add224_16(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function Total402_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal372_5(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call AddItem472_21(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call FindNext389_6(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub SubTotal402_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub75_0(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call AddItem219_10(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call LoadAll93_22(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub Load402_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll40_15(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call PrintLine493_20(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call SubTotal389_36(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Public Function LoadAll402_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext27_8(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call LoadAll347_32(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call FindNext407_36(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Function
Sub Print402_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address324_26(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Add463_5(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call SubTotal472_1(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
Private Sub PrintLine402_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load269_37(i) ' calls another
    total = total + x * 1 + Counter402
    total = total + x * 2 + Counter402
    total = total + x * 3 + Counter402
    Call Load199_11(i) ' calls another
    total = total + x * 5 + Counter402
    total = total + x * 6 + Counter402
    total = total + x * 7 + Counter402
    Call Load173_25(i) ' calls another
    total = total + x * 9 + Counter402
    total = total + x * 10 + Counter402
    total = total + x * 11 + Counter402
End Sub
