Attribute VB_Name = "Module474"
Option Explicit
Declare Function GetTick474& Lib "kernel32" ()
Global Counter474 As Long
Global Const LIMIT474 = 100 ' upper bound
Private Sub Load474_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address374_24(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call LoadAll118_9(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call FindNext480_35(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function LoadAll474_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find124_6(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Load414_0(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Load342_36(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub Print474_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total144_16(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Print80_36(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Find90_28(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub PrintLine474_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print54_26(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call LoadAll379_24(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Address168_2(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function Find474_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext414_5(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call FindNext454_25(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Find237_1(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub FindNext474_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll67_0(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call FindNext453_2(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Sub62_25(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub Add474_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find360_34(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Sub282_9(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Load186_0(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function AddItem474_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal389_36(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Load96_18(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call LoadAll124_15(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub Address474_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add267_33(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Find191_23(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Total58_18(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub Sub474_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub477_18(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Total46_6(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call FindNext290_33(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function Total474_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine342_27(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call PrintLine156_21(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call AddItem384_25(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub SubTotal474_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address365_21(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Print229_19(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Find77_29(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub Load474_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal239_6(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Find6_16(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call SubTotal40_37(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function LoadAll474_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal371_18(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Sub228_39(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call FindNext187_16(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub Print474_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add25_11(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Load339_39(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call SubTotal274_7(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub PrintLine474_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal69_20(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call PrintLine83_10(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Sub1_26(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function Find474_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load256_2(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call SubTotal497_36(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Add132_36(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub FindNext474_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print418_10(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call AddItem311_38(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Add400_20(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub Add474_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find11_11(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call AddItem219_34(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call LoadAll355_12(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function AddItem474_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem384_37(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Load207_39(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call SubTotal269_36(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub Address474_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine273_24(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Add297_3(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call LoadAll6_1(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub Sub474_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total349_3(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Add480_12(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Load41_37(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function Total474_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find263_11(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call LoadAll233_2(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Load45_9(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub SubTotal474_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine273_36(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Add39_9(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call LoadAll385_18(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub Load474_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total357_19(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call FindNext259_16(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call PrintLine354_3(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function LoadAll474_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll413_38(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call LoadAll100_3(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call PrintLine20_25(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub Print474_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print16_16(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Sub97_38(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Add319_17(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub PrintLine474_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext111_32(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Address493_1(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Sub173_22(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function Find474_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load465_21(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Sub65_34(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call LoadAll480_31(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub FindNext474_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address435_23(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Load75_15(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call AddItem186_19(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub Add474_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem311_2(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call LoadAll79_36(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Print51_29(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function AddItem474_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll272_35(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call FindNext30_29(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Load33_9(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub Address474_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address63_35(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Sub61_2(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call LoadAll178_21(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub Sub474_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine195_30(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Load141_21(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call LoadAll341_38(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function Total474_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem73_36(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Total445_27(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call SubTotal166_19(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub SubTotal474_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext316_31(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call FindNext22_13(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Find112_6(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub Load474_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine292_5(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Sub61_26(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call FindNext174_29(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Public Function LoadAll474_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total351_13(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Load391_35(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call Load221_25(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Function
Sub Print474_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find450_28(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call LoadAll240_31(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call LoadAll225_10(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
Private Sub PrintLine474_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll165_10(i) ' calls another
    total = total + x * 1 + Counter474
    total = total + x * 2 + Counter474
    total = total + x * 3 + Counter474
    Call Total71_29(i) ' calls another
    total = total + x * 5 + Counter474
    total = total + x * 6 + Counter474
    total = total + x * 7 + Counter474
    Call AddItem441_28(i) ' calls another
    total = total + x * 9 + Counter474
    total = total + x * 10 + Counter474
    total = total + x * 11 + Counter474
End Sub
