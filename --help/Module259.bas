Attribute VB_Name = "Module259"
Option Explicit
Declare Function GetTick259& Lib "kernel32" ()
Global Counter259 As Long
Global Const LIMIT259 = 100 ' upper bound
Private Sub LoadAll259_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load372_30(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Add193_11(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call SubTotal218_39(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function Print259_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem453_16(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call SubTotal271_34(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call SubTotal76_13(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub PrintLine259_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub197_34(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Find5_29(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Sub144_27(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub Find259_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal227_30(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Print261_35(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call AddItem490_27(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function FindNext259_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address36_2(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Load203_31(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Load179_31(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub Add259_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem217_36(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Find58_0(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Sub341_10(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub AddItem259_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address470_12(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call AddItem419_38(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Total81_7(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function Address259_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal350_39(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Load327_15(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call PrintLine63_30(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub Sub259_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print477_35(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Find19_27(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Find223_27(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub Total259_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub428_7(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call LoadAll155_20(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Address15_35(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function SubTotal259_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add353_31(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call LoadAll215_8(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call LoadAll399_4(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub Load259_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add12_24(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Total442_6(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call AddItem25_36(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub LoadAll259_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal266_39(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call PrintLine328_17(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call SubTotal293_24(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function Print259_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add78_30(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call FindNext198_5(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Total272_8(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub PrintLine259_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total164_20(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call PrintLine450_3(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Total317_11(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub Find259_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll268_15(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Load147_15(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call LoadAll444_31(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function FindNext259_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine37_8(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Total83_17(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Sub39_0(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub Add259_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem140_29(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Total213_7(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Find113_17(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub AddItem259_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext142_13(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call LoadAll197_38(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call SubTotal278_39(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function Address259_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem322_27(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Print385_31(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call LoadAll6_13(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub Sub259_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll261_34(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call FindNext241_34(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call LoadAll243_4(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub Total259_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address391_7(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call PrintLine134_31(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call SubTotal278_3(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function SubTotal259_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext12_23(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call PrintLine289_20(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Find58_36(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub Load259_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub55_20(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call FindNext187_28(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call PrintLine327_30(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub LoadAll259_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal105_32(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call SubTotal396_29(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call FindNext265_10(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function Print259_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine296_1(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Address128_18(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call SubTotal198_35(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub PrintLine259_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal82_19(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call PrintLine298_23(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Sub2_13(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub Find259_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal131_18(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Find350_20(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call SubTotal89_0(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function FindNext259_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address282_20(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call LoadAll59_20(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Total347_17(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub Add259_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find476_14(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Add315_21(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Find293_5(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub AddItem259_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add441_15(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Total63_37(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Total143_5(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function Address259_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub282_9(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Sub29_10(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call AddItem13_36(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub Sub259_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub93_30(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Load75_39(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Load437_37(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub Total259_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find296_38(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call SubTotal194_39(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Sub96_39(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function SubTotal259_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine357_36(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call AddItem396_13(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Find246_28(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub Load259_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal71_6(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call SubTotal91_34(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call AddItem253_12(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub LoadAll259_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine38_19(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call SubTotal233_24(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call Load486_24(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Public Function Print259_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load103_35(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Find73_9(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call PrintLine406_11(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Function
Sub PrintLine259_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print396_32(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call Print322_22(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call LoadAll394_33(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
Private Sub Find259_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load363_39(i) ' calls another
    total = total + x * 1 + Counter259
    total = total + x * 2 + Counter259
    total = total + x * 3 + Counter259
    Call LoadAll495_4(i) ' calls another
    total = total + x * 5 + Counter259
    total = total + x * 6 + Counter259
    total = total + x * 7 + Counter259
    Call LoadAll184_27(i) ' calls another
    total = total + x * 9 + Counter259
    total = total + x * 10 + Counter259
    total = total + x * 11 + Counter259
End Sub
