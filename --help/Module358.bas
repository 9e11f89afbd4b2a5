Attribute VB_Name = "Module358"
Option Explicit
Declare Function GetTick358& Lib "kernel32" ()
Global Counter358 As Long
Global Const LIMIT358 = 100 ' upper bound
Private Sub Find358_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine200_37(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call PrintLine197_4(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Sub300_3(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function FindNext358_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load236_10(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call AddItem383_14(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call SubTotal71_6(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Add358_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll314_5(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Address404_6(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Total88_24(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub AddItem358_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem231_22(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Add441_3(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call AddItem327_10(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function Address358_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total227_29(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call PrintLine81_12(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Find271_15(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Sub358_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address109_13(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Address192_2(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call LoadAll277_6(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub Total358_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find438_16(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call LoadAll315_4(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call FindNext273_38(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function SubTotal358_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total307_9(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Total118_6(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Load121_29(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Load358_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print156_20(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Add474_6(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Print23_21(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub LoadAll358_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub56_19(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Total473_35(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Find165_1(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function Print358_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load400_38(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Find493_21(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call LoadAll263_8(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub PrintLine358_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total281_11(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call PrintLine41_16(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Sub382_5(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub Find358_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll140_11(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call SubTotal147_26(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Print11_21(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function FindNext358_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll494_17(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call PrintLine345_12(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call FindNext461_30(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Add358_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load72_6(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Load186_36(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Print438_38(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub AddItem358_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add262_2(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Add143_25(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Sub106_5(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function Address358_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll181_30(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Add10_2(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call LoadAll94_21(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Sub358_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load348_30(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Sub183_24(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Add399_21(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub Total358_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address123_23(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Total92_8(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call FindNext120_11(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function SubTotal358_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print233_15(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call LoadAll385_30(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Address271_31(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Load358_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine391_38(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call FindNext111_32(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call LoadAll204_19(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub LoadAll358_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add472_8(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call PrintLine246_3(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call SubTotal143_30(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function Print358_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem15_10(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Sub279_0(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Sub136_23(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub PrintLine358_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine229_8(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Total421_39(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Total246_34(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub Find358_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find21_25(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call LoadAll195_4(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call LoadAll101_26(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function FindNext358_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem465_28(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call LoadAll78_37(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Print453_11(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Add358_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add6_6(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Total86_38(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Add69_15(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub AddItem358_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll124_15(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Sub262_17(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call SubTotal236_9(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function Address358_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load7_23(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Print474_26(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Load251_31(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Sub358_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total230_14(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Find103_3(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Add202_2(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub Total358_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address94_16(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call PrintLine348_21(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call FindNext16_31(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function SubTotal358_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total103_9(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call LoadAll19_0(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call PrintLine415_2(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Load358_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add387_9(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Find429_37(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Address278_24(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub LoadAll358_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find119_11(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call FindNext219_8(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call AddItem42_7(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function Print358_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load8_22(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Find273_1(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Load456_30(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub PrintLine358_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address267_11(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Total52_12(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call Sub118_29(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub Find358_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub86_1(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Add264_12(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call LoadAll265_6(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Public Function FindNext358_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find287_11(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call LoadAll90_13(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call SubTotal154_7(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Function
Sub Add358_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find458_32(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call LoadAll443_32(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call FindNext169_22(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
Private Sub AddItem358_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load387_27(i) ' calls another
    total = total + x * 1 + Counter358
    total = total + x * 2 + Counter358
    total = total + x * 3 + Counter358
    Call Total403_33(i) ' calls another
    total = total + x * 5 + Counter358
    total = total + x * 6 + Counter358
    total = total + x * 7 + Counter358
    Call SubTotal51_2(i) ' calls another
    total = total + x * 9 + Counter358
    total = total + x * 10 + Counter358
    total = total + x * 11 + Counter358
End Sub
