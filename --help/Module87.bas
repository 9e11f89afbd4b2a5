Attribute VB_Name = "Module87"
Option Explicit
Declare Function GetTick87& Lib "kernel32" ()
Global Counter87 As Long
Global Const LIMIT87 = 100 ' upper bound
Private Sub Sub87_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem110_11(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Address127_7(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Print45_35(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function Total87_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print306_26(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call FindNext196_19(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Find222_4(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub SubTotal87_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext228_35(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Print356_0(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call PrintLine109_20(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Load87_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal34_7(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call LoadAll72_31(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call PrintLine65_28(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function LoadAll87_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add201_3(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call AddItem209_32(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call LoadAll312_19(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub Print87_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll168_7(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Find11_11(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call AddItem248_5(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub PrintLine87_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll437_26(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call AddItem49_12(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Sub285_18(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function Find87_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext409_10(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Print35_21(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call LoadAll197_38(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub FindNext87_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal107_18(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Load100_38(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Total71_29(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Add87_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem469_36(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call PrintLine321_0(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call LoadAll235_36(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function AddItem87_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal74_27(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Sub435_12(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call PrintLine196_17(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub Address87_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll107_8(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Address197_21(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call SubTotal81_20(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Sub87_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print277_19(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call PrintLine409_20(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Load96_30(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function Total87_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal435_26(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Print332_12(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Address80_18(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub SubTotal87_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load386_4(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Sub454_29(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Add83_37(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Load87_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total400_36(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Total416_8(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Address126_8(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function LoadAll87_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find102_4(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Load52_38(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Load213_21(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub Print87_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total433_27(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call FindNext199_16(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Find166_12(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub PrintLine87_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal56_9(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Add447_21(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call LoadAll199_0(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function Find87_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext361_10(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Load66_0(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call AddItem42_7(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub FindNext87_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal113_12(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call FindNext274_1(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Add25_11(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Add87_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub279_24(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Load26_28(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Address14_24(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function AddItem87_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address373_13(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Sub209_22(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Sub311_4(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub Address87_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add191_37(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call FindNext447_20(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call SubTotal16_37(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Sub87_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub405_30(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call LoadAll83_8(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call SubTotal85_16(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function Total87_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address269_33(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call AddItem191_26(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Address218_12(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub SubTotal87_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find277_33(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Total445_39(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call SubTotal108_29(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Load87_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address58_4(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Address380_18(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Find20_38(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function LoadAll87_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add180_36(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Total157_3(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Address168_26(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub Print87_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total470_14(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call AddItem130_15(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call LoadAll123_16(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub PrintLine87_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address89_9(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Find393_37(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Add96_36(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function Find87_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print382_22(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Find189_25(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call SubTotal169_4(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub FindNext87_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total386_2(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call FindNext23_12(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Add168_12(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Add87_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total440_20(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Add7_5(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Add126_18(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function AddItem87_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total35_29(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call FindNext235_16(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Add83_13(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub Address87_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext146_33(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Address326_36(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call FindNext319_16(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Sub87_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add267_33(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Sub441_30(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Find144_22(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Public Function Total87_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address210_32(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call FindNext288_23(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call AddItem225_28(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Function
Sub SubTotal87_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add44_4(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call PrintLine208_5(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call AddItem336_13(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
Private Sub Load87_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address180_38(i) ' calls another
    total = total + x * 1 + Counter87
    total = total + x * 2 + Counter87
    total = total + x * 3 + Counter87
    Call Address274_16(i) ' calls another
    total = total + x * 5 + Counter87
    total = total + x * 6 + Counter87
    total = total + x * 7 + Counter87
    Call Find491_35(i) ' calls another
    total = total + x * 9 + Counter87
    total = total + x * 10 + Counter87
    total = total + x * 11 + Counter87
End Sub
