Attribute VB_Name = "Module453"
Option Explicit
Declare Function GetTick453& Lib "kernel32" ()
Global Counter453 As Long
Global Const LIMIT453 = 100 ' upper bound
Private Sub PrintLine453_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find80_2(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Total212_32(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call LoadAll424_3(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function Find453_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem355_30(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call FindNext495_32(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Print475_13(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub FindNext453_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load363_27(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call AddItem163_6(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Sub320_7(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Add453_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine477_24(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Load318_12(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Load400_38(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function AddItem453_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem340_9(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call SubTotal334_31(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Find10_12(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub Address453_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll67_36(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Print460_28(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call FindNext139_16(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Sub453_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find487_15(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call FindNext332_39(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Add370_26(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function Total453_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem8_29(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Add194_34(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Load176_22(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub SubTotal453_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address469_1(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Sub466_5(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call SubTotal167_6(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Load453_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print79_1(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call LoadAll435_4(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Sub233_10(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function LoadAll453_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll252_31(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call PrintLine206_7(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Add488_16(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub Print453_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll89_38(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call FindNext274_25(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Add460_20(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub PrintLine453_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total326_2(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call FindNext118_1(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Find201_37(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function Find453_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll409_30(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Add293_19(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Total284_20(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub FindNext453_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem490_15(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Load399_39(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Print123_29(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Add453_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub318_21(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Find393_37(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call PrintLine111_30(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function AddItem453_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load393_9(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call AddItem212_17(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call AddItem103_6(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub Address453_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll54_13(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call LoadAll262_21(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call FindNext209_30(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Sub453_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address388_22(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call LoadAll478_33(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Load99_15(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function Total453_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load67_23(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Total19_21(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Add36_12(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub SubTotal453_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find162_4(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Total483_13(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Address298_4(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Load453_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print296_36(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Print357_11(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call AddItem478_27(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function LoadAll453_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load179_19(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Load391_11(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call LoadAll271_24(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub Print453_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub90_9(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Total256_12(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call LoadAll360_7(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub PrintLine453_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine372_33(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call PrintLine27_18(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Add320_16(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function Find453_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal220_1(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Add275_13(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Find213_13(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub FindNext453_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll93_34(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Sub83_28(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Add41_7(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Add453_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll177_34(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call SubTotal411_2(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Print103_13(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function AddItem453_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total367_9(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Add476_28(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Address464_30(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub Address453_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print110_6(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call SubTotal270_11(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Print79_37(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Sub453_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext214_13(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Sub381_6(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Add180_36(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function Total453_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total163_21(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call FindNext127_4(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call PrintLine371_22(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub SubTotal453_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address253_37(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Find237_1(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call SubTotal85_4(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Load453_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal279_14(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Load283_35(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call LoadAll133_18(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function LoadAll453_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find355_15(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call FindNext313_22(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Total83_5(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub Print453_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address16_22(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Total442_30(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Add440_16(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub PrintLine453_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print428_36(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Total259_33(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Address331_19(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Public Function Find453_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total494_2(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Address10_28(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call PrintLine103_14(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Function
Sub FindNext453_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find127_39(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call Address448_10(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call Find426_16(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
Private Sub Add453_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub261_30(i) ' calls another
    total = total + x * 1 + Counter453
    total = total + x * 2 + Counter453
    total = total + x * 3 + Counter453
    Call SubTotal162_23(i) ' calls another
    total = total + x * 5 + Counter453
    total = total + x * 6 + Counter453
    total = total + x * 7 + Counter453
    Call SubTotal276_5(i) ' calls another
    total = total + x * 9 + Counter453
    total = total + x * 10 + Counter453
    total = total + x * 11 + Counter453
End Sub
