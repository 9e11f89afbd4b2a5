Attribute VB_Name = "Module154"
Option Explicit
Declare Function GetTick154& Lib "kernel32" ()
Global Counter154 As Long
Global Const LIMIT154 = 100 ' upper bound
Private Sub Find154_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print433_31(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call SubTotal259_10(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Add156_36(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function FindNext154_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find182_20(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Sub74_25(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Sub447_24(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Add154_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add178_26(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Total429_31(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call SubTotal142_31(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub AddItem154_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print215_21(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Add247_5(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Find258_4(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function Address154_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub163_8(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Total248_8(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Print486_14(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Sub154_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load112_26(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call FindNext1_34(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Address209_21(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub Total154_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print55_25(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call FindNext379_28(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Sub299_4(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function SubTotal154_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext262_37(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Print445_19(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Print293_15(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Load154_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll200_11(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Load10_8(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Print207_29(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub LoadAll154_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total177_31(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call FindNext445_22(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Add352_8(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function Print154_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine348_9(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Sub39_24(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call AddItem402_7(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub PrintLine154_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add136_8(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Print308_0(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call PrintLine131_22(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub Find154_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load271_23(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call SubTotal264_5(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call PrintLine61_32(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function FindNext154_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub194_37(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Address211_31(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call FindNext457_10(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Add154_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load477_21(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call LoadAll484_27(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Sub96_39(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub AddItem154_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll382_9(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call PrintLine41_16(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call AddItem144_37(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function Address154_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load124_38(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Total79_21(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Address428_30(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Sub154_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total303_37(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call LoadAll447_4(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Find101_5(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub Total154_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find253_9(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Print285_35(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Find33_13(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function SubTotal154_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine307_2(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Add282_6(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Address197_21(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Load154_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll161_38(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Add223_29(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Load402_0(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub LoadAll154_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add316_20(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Load375_27(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call PrintLine50_19(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function Print154_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll388_39(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Load13_29(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Load237_21(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub PrintLine154_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem316_21(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call FindNext51_20(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Find169_9(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub Find154_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem294_31(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Print428_0(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call SubTotal134_15(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function FindNext154_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub43_20(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Print210_2(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Load244_2(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Add154_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub150_33(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call SubTotal324_17(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Add80_4(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub AddItem154_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address232_22(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call FindNext220_7(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call AddItem246_7(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function Address154_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub256_23(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Add370_14(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Total87_13(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Sub154_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext327_32(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call FindNext456_11(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Find91_3(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub Total154_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem132_1(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Load347_7(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Add111_33(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function SubTotal154_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll346_9(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Address305_9(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call SubTotal260_9(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Load154_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub232_23(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Print188_12(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Find256_18(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub LoadAll154_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine478_35(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Load273_33(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Add344_4(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function Print154_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find288_10(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Sub235_20(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call FindNext306_5(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub PrintLine154_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add95_13(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Find381_1(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Add53_19(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub Find154_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total414_10(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Address240_26(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Find203_23(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Public Function FindNext154_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub499_32(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call SubTotal29_0(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call PrintLine226_23(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Function
Sub Add154_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub470_13(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Print63_29(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call Sub340_11(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
Private Sub AddItem154_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add257_7(i) ' calls another
    total = total + x * 1 + Counter154
    total = total + x * 2 + Counter154
    total = total + x * 3 + Counter154
    Call Total208_0(i) ' calls another
    total = total + x * 5 + Counter154
    total = total + x * 6 + Counter154
    total = total + x * 7 + Counter154
    Call FindNext440_15(i) ' calls another
    total = total + x * 9 + Counter154
    total = total + x * 10 + Counter154
    total = total + x * 11 + Counter154
End Sub
