Attribute VB_Name = "Module494"
Option Explicit
Declare Function GetTick494& Lib "kernel32" ()
Global Counter494 As Long
Global Const LIMIT494 = 100 ' upper bound
Private Sub Address494_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total328_12(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Print234_26(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Address288_14(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Sub494_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total336_4(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Total1_3(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Add348_12(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub Total494_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find184_6(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call FindNext149_30(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call SubTotal178_31(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub SubTotal494_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem119_14(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Print22_22(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Load248_22(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Load494_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal306_23(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Add404_16(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Total157_39(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub LoadAll494_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext404_3(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call FindNext272_15(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call AddItem291_34(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub Print494_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find432_34(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Add218_22(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Total443_29(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function PrintLine494_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load161_37(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Sub469_38(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Print476_36(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub Find494_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print428_0(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call FindNext167_0(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call LoadAll268_27(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub FindNext494_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine219_6(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Sub466_5(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Load406_20(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Add494_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print233_39(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Address62_0(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call PrintLine148_29(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub AddItem494_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub308_7(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Add274_14(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call LoadAll135_28(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub Address494_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal459_38(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Sub235_32(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Total160_12(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Sub494_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub339_0(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Sub48_27(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call AddItem279_10(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub Total494_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine152_13(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call SubTotal8_33(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call FindNext79_4(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub SubTotal494_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find319_27(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call PrintLine277_20(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Print164_36(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Load494_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub216_39(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Address313_37(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Load314_16(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub LoadAll494_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address276_26(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Print199_37(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Address99_23(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub Print494_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total280_24(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call AddItem60_25(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call SubTotal380_9(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function PrintLine494_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub166_29(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Address197_9(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Total174_10(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub Find494_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load249_9(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Total253_15(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Load263_31(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub FindNext494_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal110_3(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Find65_17(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Print402_38(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Add494_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem47_38(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Address454_28(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call PrintLine8_37(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub AddItem494_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub419_16(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Load251_7(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call AddItem478_27(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub Address494_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address88_10(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call PrintLine443_10(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Add493_35(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Sub494_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem216_13(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Total60_28(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Print307_13(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub Total494_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal143_18(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call FindNext84_11(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Load465_21(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub SubTotal494_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address114_20(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Print482_6(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Sub425_22(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Load494_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load36_18(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call AddItem186_31(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call FindNext461_18(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub LoadAll494_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem139_30(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call SubTotal149_0(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Total420_28(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub Print494_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext52_19(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Address54_8(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call AddItem313_0(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function PrintLine494_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find100_6(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call FindNext64_19(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call FindNext8_39(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub Find494_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find151_39(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Address319_31(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Address203_39(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub FindNext494_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address492_2(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call FindNext476_27(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Print341_27(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Add494_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal50_39(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call FindNext343_16(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call AddItem297_28(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub AddItem494_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal50_15(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Total300_16(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Load312_6(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub Address494_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load92_22(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Find159_31(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call LoadAll295_12(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Public Function Sub494_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find188_2(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Find454_12(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Address7_19(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Function
Sub Total494_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll259_12(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Add453_15(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Print86_6(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
Private Sub SubTotal494_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub240_15(i) ' calls another
    total = total + x * 1 + Counter494
    total = total + x * 2 + Counter494
    total = total + x * 3 + Counter494
    Call Add283_5(i) ' calls another
    total = total + x * 5 + Counter494
    total = total + x * 6 + Counter494
    total = total + x * 7 + Counter494
    Call Load361_5(i) ' calls another
    total = total + x * 9 + Counter494
    total = total + x * 10 + Counter494
    total = total + x * 11 + Counter494
End Sub
