Attribute VB_Name = "Module28"
Option Explicit
Declare Function GetTick28& Lib "kernel32" ()
Global Counter28 As Long
Global Const LIMIT28 = 100 ' upper bound
Private Sub Total28_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find310_0(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Sub164_19(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Load198_0(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function SubTotal28_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext323_12(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Load51_27(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Sub431_16(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Load28_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal275_30(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call FindNext202_37(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Add341_7(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub LoadAll28_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext431_0(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call PrintLine43_26(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call PrintLine328_29(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function Print28_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal306_11(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Total88_12(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call LoadAll306_37(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub PrintLine28_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext13_22(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Print366_26(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Find280_30(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub Find28_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem172_9(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Find46_24(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Print199_13(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function FindNext28_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal85_16(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call FindNext460_31(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Total248_8(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Add28_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address150_32(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Sub403_8(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call PrintLine443_22(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub AddItem28_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine426_3(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Print376_4(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call PrintLine82_11(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function Address28_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print247_13(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Add60_36(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Add69_3(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Sub28_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem261_16(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call PrintLine297_0(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Sub319_8(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub Total28_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find192_34(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Total51_13(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Print104_0(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function SubTotal28_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext89_18(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Total308_8(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Load133_17(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Load28_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine13_20(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Sub56_7(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call PrintLine362_7(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub LoadAll28_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub431_28(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call FindNext347_0(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Add23_37(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function Print28_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add274_26(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Address391_31(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call PrintLine361_32(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub PrintLine28_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext439_28(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Find335_23(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call SubTotal458_3(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub Find28_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add245_19(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call LoadAll129_34(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Load295_11(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function FindNext28_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine194_31(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call LoadAll322_9(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call SubTotal320_33(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Add28_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load163_23(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Address308_6(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Sub429_30(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub AddItem28_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine132_21(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call SubTotal300_29(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Find446_8(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function Address28_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print421_31(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call AddItem325_24(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Load203_7(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Sub28_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total72_28(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call PrintLine416_13(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Load52_14(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub Total28_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address110_36(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Address248_18(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call PrintLine207_18(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function SubTotal28_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext198_29(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call LoadAll296_35(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call SubTotal279_38(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Load28_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total302_14(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call SubTotal275_18(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call AddItem162_7(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub LoadAll28_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll480_19(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call LoadAll43_12(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call PrintLine375_18(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function Print28_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print188_36(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Load372_18(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Add69_39(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub PrintLine28_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine31_26(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Add110_10(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call SubTotal317_24(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub Find28_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem103_6(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call SubTotal63_2(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Print290_30(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function FindNext28_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address13_13(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Print169_19(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Print244_28(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Add28_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem319_6(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Address426_8(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call FindNext414_5(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub AddItem28_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address469_1(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Address431_15(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call PrintLine475_26(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function Address28_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem312_1(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call AddItem113_20(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Address415_7(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Sub28_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address393_29(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Find470_8(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Load208_38(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub Total28_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print201_23(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Address337_37(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Load358_8(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Public Function SubTotal28_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total202_6(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Print209_3(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Print282_14(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Function
Sub Load28_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add449_19(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call Address491_39(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Print471_5(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
Private Sub LoadAll28_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total381_7(i) ' calls another
    total = total + x * 1 + Counter28
    total = total + x * 2 + Counter28
    total = total + x * 3 + Counter28
    Call SubTotal409_16(i) ' calls another
    total = total + x * 5 + Counter28
    total = total + x * 6 + Counter28
    total = total + x * 7 + Counter28
    Call Sub295_32(i) ' calls another
    total = total + x * 9 + Counter28
    total = total + x * 10 + Counter28
    total = total + x * 11 + Counter28
End Sub
