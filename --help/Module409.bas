Attribute VB_Name = "Module409"
Option Explicit
Declare Function GetTick409& Lib "kernel32" ()
Global Counter409 As Long
Global Const LIMIT409 = 100 ' upper bound
Private Sub AddItem409_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find465_1(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call SubTotal317_24(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call LoadAll110_17(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function Address409_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext68_39(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call SubTotal62_15(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Address419_27(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Sub409_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub427_32(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Address261_29(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Sub352_35(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub Total409_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll235_12(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Total455_29(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call LoadAll398_29(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function SubTotal409_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print170_30(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call FindNext441_26(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call LoadAll107_20(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Load409_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address146_0(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Find363_31(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Load165_21(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub LoadAll409_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address372_2(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Find249_37(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call FindNext386_33(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function Print409_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add240_12(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call FindNext225_14(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Load498_24(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub PrintLine409_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll380_23(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Print15_17(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call LoadAll3_16(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub Find409_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem295_18(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Sub17_34(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call SubTotal24_17(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function FindNext409_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext55_4(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call SubTotal473_12(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call AddItem444_37(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Add409_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print162_2(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Address457_13(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Load170_16(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub AddItem409_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print55_1(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Add466_38(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Print422_6(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function Address409_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print185_39(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Find345_25(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call SubTotal219_26(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Sub409_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load171_15(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Print111_17(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call FindNext225_38(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub Total409_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print206_18(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call LoadAll425_26(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call FindNext422_9(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function SubTotal409_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem472_33(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call SubTotal197_0(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call LoadAll373_18(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Load409_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add408_36(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Total373_39(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Load399_39(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub LoadAll409_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load497_25(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Print356_36(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Total360_4(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function Print409_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal9_8(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Address285_17(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Total424_12(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub PrintLine409_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext47_36(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Address441_5(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Print368_24(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub Find409_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load486_0(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call PrintLine11_10(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Add483_9(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function FindNext409_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total209_35(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call LoadAll65_38(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call SubTotal485_24(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Add409_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total373_27(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Sub300_27(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Sub468_39(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub AddItem409_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub473_22(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Find103_3(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call SubTotal490_7(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function Address409_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print5_39(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Print375_5(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call PrintLine243_18(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Sub409_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub208_35(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Print195_17(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Add398_10(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub Total409_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine87_30(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call SubTotal100_25(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Add307_29(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function SubTotal409_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext428_39(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call LoadAll90_25(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Sub493_38(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Load409_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load208_26(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Address434_36(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Add13_11(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub LoadAll409_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal268_13(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Add0_24(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Total265_3(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function Print409_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine291_18(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call FindNext476_15(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call SubTotal374_39(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub PrintLine409_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total40_12(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Total458_26(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Add226_2(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub Find409_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext220_7(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Address24_38(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Load277_17(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function FindNext409_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal329_24(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call AddItem102_7(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Sub439_20(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Add409_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub408_3(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Total16_12(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Add4_20(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub AddItem409_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total115_33(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Sub126_9(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call Add250_14(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Public Function Address409_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal28_37(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call AddItem133_0(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call PrintLine213_12(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Function
Sub Sub409_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total13_39(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Load42_24(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call LoadAll466_33(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
Private Sub Total409_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub359_28(i) ' calls another
    total = total + x * 1 + Counter409
    total = total + x * 2 + Counter409
    total = total + x * 3 + Counter409
    Call Load347_7(i) ' calls another
    total = total + x * 5 + Counter409
    total = total + x * 6 + Counter409
    total = total + x * 7 + Counter409
    Call PrintLine414_27(i) ' calls another
    total = total + x * 9 + Counter409
    total = total + x * 10 + Counter409
    total = total + x * 11 + Counter409
End Sub
