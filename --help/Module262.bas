Attribute VB_Name = "Module262"
Option Explicit
Declare Function GetTick262& Lib "kernel32" ()
Global Counter262 As Long
Global Const LIMIT262 = 100 ' upper bound
Private Sub Find262_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem215_38(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Add145_23(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Load396_30(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function FindNext262_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print437_27(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Address367_31(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call FindNext317_18(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Add262_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find208_30(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Load266_28(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Sub133_38(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub AddItem262_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address348_26(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Find262_36(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Sub499_20(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function Address262_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total36_4(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Address85_13(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Sub95_16(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Sub262_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll358_21(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call LoadAll19_0(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call SubTotal193_16(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub Total262_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem388_33(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call SubTotal107_30(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Address108_2(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function SubTotal262_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address217_13(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call LoadAll363_4(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call SubTotal52_25(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Load262_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address152_18(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Find170_8(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Find429_25(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub LoadAll262_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine235_14(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call AddItem132_25(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Address262_28(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function Print262_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total78_22(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Add136_32(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Total389_23(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub PrintLine262_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print271_25(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call SubTotal1_4(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call AddItem344_5(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub Find262_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find128_14(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call PrintLine223_14(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call FindNext385_34(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function FindNext262_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext264_23(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call SubTotal172_1(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call PrintLine394_11(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Add262_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address95_27(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call SubTotal348_5(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Print324_8(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub AddItem262_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print47_9(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Load217_5(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Sub117_18(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function Address262_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem423_34(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call AddItem60_25(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call PrintLine257_16(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Sub262_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address372_26(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call FindNext490_1(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call LoadAll475_0(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub Total262_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find345_13(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call LoadAll40_3(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Address387_11(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function SubTotal262_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll309_22(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Print67_1(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call LoadAll407_32(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Load262_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll323_8(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Add478_2(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Address198_8(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub LoadAll262_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address190_16(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call SubTotal170_15(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Print392_0(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function Print262_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine473_16(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call PrintLine498_3(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Address59_27(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub PrintLine262_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub161_22(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Address171_11(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Find458_8(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub Find262_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll371_8(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Find420_34(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Print320_12(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function FindNext262_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext21_26(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Find38_8(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Find185_5(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Add262_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print284_12(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call FindNext470_9(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call LoadAll123_4(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub AddItem262_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total198_10(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Total64_36(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Total42_34(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function Address262_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address215_39(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call SubTotal0_17(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Print17_3(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Sub262_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add397_11(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Address129_5(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call FindNext169_34(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub Total262_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem390_7(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Add356_16(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call FindNext44_15(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function SubTotal262_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address328_10(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Load131_31(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Print1_7(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Load262_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total107_5(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Print248_24(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call LoadAll263_32(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub LoadAll262_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find474_28(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Sub443_4(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Address141_29(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function Print262_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub340_11(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Total288_28(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Address468_2(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub PrintLine262_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal350_15(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call SubTotal451_34(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call LoadAll194_5(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub Find262_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load498_12(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Sub468_15(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Add407_13(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Public Function FindNext262_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem246_31(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call SubTotal346_31(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Load229_17(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Function
Sub Add262_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub250_5(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call Address361_13(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call FindNext231_20(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
Private Sub AddItem262_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address74_12(i) ' calls another
    total = total + x * 1 + Counter262
    total = total + x * 2 + Counter262
    total = total + x * 3 + Counter262
    Call LoadAll257_38(i) ' calls another
    total = total + x * 5 + Counter262
    total = total + x * 6 + Counter262
    total = total + x * 7 + Counter262
    Call Load39_15(i) ' calls another
    total = total + x * 9 + Counter262
    total = total + x * 10 + Counter262
    total = total + x * 11 + Counter262
End Sub
