Attribute VB_Name = "Module193"
Option Explicit
Declare Function GetTick193& Lib "kernel32" ()
Global Counter193 As Long
Global Const LIMIT193 = 100 ' upper bound
Private Sub AddItem193_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load103_35(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call AddItem70_15(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call SubTotal416_21(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function Address193_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine94_11(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Load161_25(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Load174_36(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Sub193_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext385_10(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call LoadAll110_17(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Address141_29(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub Total193_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext44_3(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call PrintLine174_15(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call PrintLine22_35(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function SubTotal193_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total135_25(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Total472_12(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Address167_15(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Load193_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address489_17(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call PrintLine496_17(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Add276_24(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub LoadAll193_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add370_2(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call FindNext74_33(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Sub84_3(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function Print193_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub271_8(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Add347_37(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call AddItem91_6(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub PrintLine193_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem375_22(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Print13_31(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call SubTotal254_39(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub Find193_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load44_34(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Print381_11(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call SubTotal271_22(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function FindNext193_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print111_5(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Address423_35(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Add79_29(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Add193_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll207_16(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call PrintLine134_7(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call LoadAll100_27(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub AddItem193_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add121_23(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call LoadAll421_6(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Sub343_20(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function Address193_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal384_5(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Sub210_21(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Address88_34(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Sub193_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find139_27(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Print156_32(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Total111_1(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub Total193_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address131_3(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Sub175_32(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Add270_18(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function SubTotal193_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine171_30(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Address356_30(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Address297_5(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Load193_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal237_8(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Load402_0(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call LoadAll20_11(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub LoadAll193_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub312_3(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Sub421_14(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Sub496_23(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function Print193_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address13_37(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Add87_21(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call AddItem200_5(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub PrintLine193_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print460_4(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call PrintLine389_28(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Find182_32(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub Find193_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address406_16(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call AddItem204_25(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call PrintLine65_16(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function FindNext193_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print214_22(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Address451_19(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call LoadAll425_26(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Add193_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address137_9(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call FindNext315_8(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Print212_24(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub AddItem193_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem138_31(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call LoadAll191_8(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Load447_27(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function Address193_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add83_25(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Load333_21(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call AddItem260_29(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Sub193_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add210_18(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Sub10_29(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call AddItem295_30(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub Total193_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine429_0(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call PrintLine241_20(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Load496_14(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function SubTotal193_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine180_21(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Find365_29(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Find234_28(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Load193_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub267_36(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call SubTotal46_31(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Total186_22(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub LoadAll193_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub7_20(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Address447_23(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call PrintLine462_39(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function Print193_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal125_24(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Add425_31(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Sub455_16(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub PrintLine193_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add57_15(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Address365_33(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Add455_37(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub Find193_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total3_37(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Add348_36(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call LoadAll73_30(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function FindNext193_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find150_16(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Print187_1(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Address431_27(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Add193_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load457_17(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Address480_14(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Load64_2(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub AddItem193_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext481_22(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call SubTotal123_2(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Print113_27(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Public Function Address193_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address128_30(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call LoadAll101_38(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Load327_3(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Function
Sub Sub193_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address247_31(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call AddItem494_23(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call AddItem496_21(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
Private Sub Total193_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total160_12(i) ' calls another
    total = total + x * 1 + Counter193
    total = total + x * 2 + Counter193
    total = total + x * 3 + Counter193
    Call Print272_12(i) ' calls another
    total = total + x * 5 + Counter193
    total = total + x * 6 + Counter193
    total = total + x * 7 + Counter193
    Call Address68_6(i) ' calls another
    total = total + x * 9 + Counter193
    total = total + x * 10 + Counter193
    total = total + x * 11 + Counter193
End Sub
