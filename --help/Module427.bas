Attribute VB_Name = "Module427"
Option Explicit
Declare Function GetTick427& Lib "kernel32" ()
Global Counter427 As Long
Global Const LIMIT427 = 100 ' upper bound
Private Sub LoadAll427_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load1_5(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Load161_37(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Find225_1(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function Print427_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total344_32(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Total91_9(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call SubTotal169_28(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub PrintLine427_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total26_26(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Address161_21(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call FindNext171_20(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub Find427_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem7_6(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call SubTotal224_21(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call AddItem407_14(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function FindNext427_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total126_22(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Find261_1(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Sub329_34(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub Add427_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add400_20(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call FindNext308_27(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Load336_6(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub AddItem427_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem484_33(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call LoadAll94_33(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call PrintLine32_37(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function Address427_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print404_12(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Total248_32(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call LoadAll124_15(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub Sub427_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll25_30(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Print409_7(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Total422_14(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub Total427_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add53_7(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Sub303_24(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call AddItem314_35(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function SubTotal427_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total427_21(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Find31_27(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Load138_24(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub Load427_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub409_26(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Print289_19(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call PrintLine307_38(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub LoadAll427_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub49_26(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Find333_37(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Add62_10(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function Print427_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address72_26(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call AddItem285_4(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Sub46_29(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub PrintLine427_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load106_32(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call PrintLine339_18(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call SubTotal200_33(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub Find427_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext34_1(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call SubTotal70_31(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Sub69_18(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function FindNext427_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add56_16(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call SubTotal162_11(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Find198_16(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub Add427_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load192_18(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Total211_9(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Add332_4(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub AddItem427_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub65_22(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Address351_23(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call SubTotal256_13(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function Address427_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address17_9(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Load187_23(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call SubTotal244_25(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub Sub427_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem22_39(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Total361_27(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Find320_2(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub Total427_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub3_24(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Total343_21(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call AddItem297_28(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function SubTotal427_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address208_34(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Total183_37(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call PrintLine380_25(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub Load427_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total146_14(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Sub425_22(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Print471_17(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub LoadAll427_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub86_13(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call LoadAll202_21(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Total361_27(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function Print427_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print44_36(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Print221_39(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Find203_11(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub PrintLine427_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal61_28(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Address42_32(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call PrintLine118_11(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub Find427_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address26_24(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call SubTotal273_8(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call SubTotal150_23(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function FindNext427_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll448_27(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call AddItem11_26(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Load258_24(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub Add427_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load106_8(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Total418_30(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Find188_14(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub AddItem427_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub166_17(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Print441_23(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call PrintLine494_7(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function Address427_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext1_22(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call PrintLine367_26(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Sub235_20(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub Sub427_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine15_18(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call AddItem39_34(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Sub301_14(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub Total427_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal173_0(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call PrintLine259_14(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call PrintLine273_0(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function SubTotal427_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext307_4(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call AddItem345_4(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Print261_35(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub Load427_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal402_11(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Total244_12(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Load496_38(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub LoadAll427_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load23_31(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call PrintLine378_27(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call Find487_3(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Public Function Print427_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find17_29(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Find70_12(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call FindNext322_25(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Function
Sub PrintLine427_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add346_26(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call Add137_7(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call SubTotal135_2(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
Private Sub Find427_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine73_20(i) ' calls another
    total = total + x * 1 + Counter427
    total = total + x * 2 + Counter427
    total = total + x * 3 + Counter427
    Call FindNext480_35(i) ' calls another
    total = total + x * 5 + Counter427
    total = total + x * 6 + Counter427
    total = total + x * 7 + Counter427
    Call SubTotal305_24(i) ' calls another
    total = total + x * 9 + Counter427
    total = total + x * 10 + Counter427
    total = total + x * 11 + Counter427
End Sub
