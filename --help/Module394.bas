Attribute VB_Name = "Module394"
Option Explicit
Declare Function GetTick394& Lib "kernel32" ()
Global Counter394 As Long
Global Const LIMIT394 = 100 ' upper bound
Private Sub Find394_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext391_16(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call AddItem457_24(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call LoadAll460_27(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function FindNext394_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print321_11(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Print191_33(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Total267_13(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Add394_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address26_36(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call LoadAll368_23(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Sub201_18(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub AddItem394_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find250_12(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call SubTotal189_20(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Add325_35(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function Address394_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub328_11(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Find339_19(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Sub419_4(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Sub394_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find10_12(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Print67_1(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Address461_9(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub Total394_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find133_21(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Print173_3(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Total19_9(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function SubTotal394_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print463_37(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call AddItem301_24(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call PrintLine437_28(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Load394_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub49_2(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Sub171_0(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call SubTotal482_39(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub LoadAll394_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine11_22(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Total351_1(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Total137_35(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function Print394_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total360_16(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Find264_10(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call PrintLine117_0(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub PrintLine394_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print280_16(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Find229_33(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Address162_20(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub Find394_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load166_8(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Print10_10(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Find441_13(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function FindNext394_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print438_26(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Load458_4(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call PrintLine396_33(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Add394_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem461_20(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Total343_9(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Load234_0(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub AddItem394_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load179_7(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call LoadAll178_9(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Total452_32(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function Address394_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll247_12(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Sub428_7(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call PrintLine209_16(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Sub394_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print316_4(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call SubTotal239_6(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Total423_25(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub Total394_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address174_32(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call FindNext98_9(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Sub16_11(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function SubTotal394_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub465_18(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Total199_9(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Add356_4(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Load394_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub228_39(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call LoadAll17_38(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Sub330_33(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub LoadAll394_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll75_4(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call LoadAll437_14(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call FindNext270_29(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function Print394_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext452_27(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Find403_27(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Address374_24(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub PrintLine394_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll423_28(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Add301_11(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Total488_20(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub Find394_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add447_21(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call LoadAll128_23(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Find90_4(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function FindNext394_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext444_35(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call PrintLine330_27(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Print87_5(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Add394_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total424_12(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call SubTotal12_29(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Address467_3(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub AddItem394_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find224_14(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Add56_4(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Find372_10(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function Address394_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub95_16(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call PrintLine80_1(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call PrintLine10_23(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Sub394_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add257_19(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Find147_31(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Address317_9(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub Total394_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add205_23(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call AddItem184_33(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call SubTotal193_16(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function SubTotal394_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext456_35(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call LoadAll406_21(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Total169_15(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Load394_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find266_20(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Load339_39(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call LoadAll312_31(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub LoadAll394_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print209_27(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Print104_36(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call FindNext496_7(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function Print394_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal253_16(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call FindNext349_34(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Print404_36(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub PrintLine394_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine347_34(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Add226_26(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Print344_0(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub Find394_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address192_26(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Find153_1(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Find417_25(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Public Function FindNext394_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load146_28(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Sub475_32(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Add171_33(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Function
Sub Add394_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine462_27(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call Find54_4(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call Sub215_16(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
Private Sub AddItem394_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll460_3(i) ' calls another
    total = total + x * 1 + Counter394
    total = total + x * 2 + Counter394
    total = total + x * 3 + Counter394
    Call FindNext52_7(i) ' calls another
    total = total + x * 5 + Counter394
    total = total + x * 6 + Counter394
    total = total + x * 7 + Counter394
    Call FindNext113_6(i) ' calls another
    total = total + x * 9 + Counter394
    total = total + x * 10 + Counter394
    total = total + x * 11 + Counter394
End Sub
