Attribute VB_Name = "Module352"
Option Explicit
Declare Function GetTick352& Lib "kernel32" ()
Global Counter352 As Long
Global Const LIMIT352 = 100 ' upper bound
Private Sub Total352_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load490_32(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Total202_30(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Load386_4(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function SubTotal352_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll273_22(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call AddItem233_8(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call AddItem353_8(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Load352_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal14_15(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Find135_31(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call SubTotal122_3(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub LoadAll352_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal282_23(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Add352_20(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call PrintLine416_25(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function Print352_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub75_36(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call PrintLine56_1(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Add310_2(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub PrintLine352_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load111_39(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call SubTotal424_1(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call FindNext458_9(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub Find352_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine280_17(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Address309_5(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Print189_23(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function FindNext352_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print256_16(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Find206_8(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call LoadAll244_3(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Add352_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal108_5(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Total484_0(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Address369_29(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub AddItem352_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add320_28(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Print385_19(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call FindNext216_23(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function Address352_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext149_30(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Print356_24(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Address190_28(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Sub352_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext363_20(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call PrintLine114_3(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Address150_20(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub Total352_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal28_1(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Find278_8(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Address446_0(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function SubTotal352_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem358_27(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call LoadAll232_3(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Print447_17(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Load352_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print305_39(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call FindNext26_9(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call LoadAll418_33(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub LoadAll352_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub309_18(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call LoadAll482_5(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Total155_5(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function Print352_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem419_26(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Print492_20(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call SubTotal135_26(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub PrintLine352_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print419_9(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Total265_39(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Sub224_19(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub Find352_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print196_4(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call FindNext138_29(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call PrintLine137_28(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function FindNext352_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext368_39(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call PrintLine312_9(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Address461_21(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Add352_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total302_26(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Address389_21(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call LoadAll8_23(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub AddItem352_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine465_0(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call LoadAll55_0(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Total69_7(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function Address352_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext496_7(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call PrintLine45_24(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Sub341_22(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Sub352_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll35_32(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Add196_32(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Total136_36(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub Total352_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine50_7(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Add130_38(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Total310_18(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function SubTotal352_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext166_1(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Add113_31(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Load283_35(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Load352_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load443_19(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call FindNext32_27(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call AddItem447_10(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub LoadAll352_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine423_18(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call FindNext91_4(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call PrintLine426_27(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function Print352_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub461_10(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call SubTotal289_4(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call SubTotal395_30(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub PrintLine352_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load178_32(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Find130_24(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Total116_20(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub Find352_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal3_26(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Print150_14(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Find453_37(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function FindNext352_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add68_4(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call SubTotal35_30(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call PrintLine266_7(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Add352_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total410_38(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Print30_38(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call FindNext177_26(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub AddItem352_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load57_21(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Load200_22(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Print79_25(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function Address352_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total445_27(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Address440_30(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Print357_11(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Sub352_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load43_35(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call LoadAll300_31(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Address185_33(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub Total352_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub90_33(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Sub293_10(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Find304_30(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Public Function SubTotal352_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal123_38(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call Find307_3(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call PrintLine93_24(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Function
Sub Load352_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total60_16(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call PrintLine495_18(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call Load71_31(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
Private Sub LoadAll352_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext106_1(i) ' calls another
    total = total + x * 1 + Counter352
    total = total + x * 2 + Counter352
    total = total + x * 3 + Counter352
    Call LoadAll77_26(i) ' calls another
    total = total + x * 5 + Counter352
    total = total + x * 6 + Counter352
    total = total + x * 7 + Counter352
    Call FindNext65_30(i) ' calls another
    total = total + x * 9 + Counter352
    total = total + x * 10 + Counter352
    total = total + x * 11 + Counter352
End Sub
