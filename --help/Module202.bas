Attribute VB_Name = "Module202"
Option Explicit
Declare Function GetTick202& Lib "kernel32" ()
Global Counter202 As Long
Global Const LIMIT202 = 100 ' upper bound
Private Sub Find202_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem17_20(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call SubTotal328_37(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Find103_39(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function FindNext202_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext305_30(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Load334_20(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call AddItem91_6(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Add202_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub227_4(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call FindNext97_22(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call PrintLine139_26(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub AddItem202_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine435_6(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call PrintLine295_38(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call AddItem295_30(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function Address202_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem213_16(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Load261_33(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Sub214_5(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Sub202_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add322_14(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call SubTotal365_12(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Load361_5(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub Total202_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext298_37(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Total398_26(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Add151_17(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function SubTotal202_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add158_34(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call LoadAll275_8(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call AddItem209_20(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Load202_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load173_25(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Total264_16(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Print223_37(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub LoadAll202_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub395_16(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Add411_21(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call SubTotal430_7(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function Print202_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load164_34(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call PrintLine137_28(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call LoadAll317_26(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub PrintLine202_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub278_13(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Address281_33(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Sub393_18(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub Find202_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address460_34(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call FindNext86_21(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Add151_29(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function FindNext202_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find251_11(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Sub245_10(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call AddItem239_14(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Add202_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext50_33(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call AddItem449_8(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call PrintLine170_19(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub AddItem202_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add154_14(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call PrintLine189_24(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call AddItem310_15(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function Address202_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print132_20(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Sub223_20(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call PrintLine147_30(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Sub202_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext329_30(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Total48_28(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Find383_11(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub Total202_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add478_26(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call AddItem149_20(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call AddItem265_24(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function SubTotal202_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print157_19(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call PrintLine85_20(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Load74_28(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Load202_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub327_24(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Print37_7(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Load447_3(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub LoadAll202_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext21_2(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Find208_18(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Load341_37(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function Print202_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal279_38(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call SubTotal304_37(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call PrintLine163_38(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub PrintLine202_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal345_8(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Add134_22(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call FindNext299_0(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub Find202_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add282_30(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call SubTotal368_9(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Print56_24(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function FindNext202_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll458_17(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call FindNext49_10(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call LoadAll298_9(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Add202_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address59_3(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call SubTotal204_5(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call FindNext180_23(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub AddItem202_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal425_12(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call SubTotal85_16(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call FindNext481_10(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function Address202_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal345_8(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Sub352_11(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call FindNext191_12(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Sub202_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print103_1(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call SubTotal307_34(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Total35_17(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub Total202_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load477_9(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call LoadAll168_7(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Address346_28(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function SubTotal202_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal154_31(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call SubTotal169_16(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Add125_31(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Load202_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll408_31(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call LoadAll83_20(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Find117_25(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub LoadAll202_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add36_0(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call LoadAll213_22(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call FindNext262_1(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function Print202_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load329_1(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Add57_27(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call LoadAll251_8(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub PrintLine202_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total28_0(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Find383_11(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Sub427_8(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub Find202_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine306_15(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Print300_20(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Sub482_1(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Public Function FindNext202_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total475_9(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Sub255_36(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call Find205_33(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Function
Sub Add202_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub38_37(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call SubTotal92_33(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call PrintLine8_37(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
Private Sub AddItem202_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load293_1(i) ' calls another
    total = total + x * 1 + Counter202
    total = total + x * 2 + Counter202
    total = total + x * 3 + Counter202
    Call Total445_27(i) ' calls another
    total = total + x * 5 + Counter202
    total = total + x * 6 + Counter202
    total = total + x * 7 + Counter202
    Call AddItem24_25(i) ' calls another
    total = total + x * 9 + Counter202
    total = total + x * 10 + Counter202
    total = total + x * 11 + Counter202
End Sub
