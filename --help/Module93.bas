Attribute VB_Name = "Module93"
Option Explicit
Declare Function GetTick93& Lib "kernel32" ()
Global Counter93 As Long
Global Const LIMIT93 = 100 ' upper bound
Private Sub PrintLine93_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load281_37(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Add382_38(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call SubTotal329_12(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function Find93_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address299_39(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Total109_39(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Load300_18(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub FindNext93_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll18_25(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call FindNext457_10(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Add366_6(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Add93_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext215_24(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Address225_5(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call FindNext239_12(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function AddItem93_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address131_27(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Print196_28(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call FindNext82_13(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub Address93_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll182_17(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Find476_38(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Add472_20(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Sub93_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load307_35(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call FindNext112_31(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call PrintLine441_36(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function Total93_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add82_14(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Add399_21(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Load51_27(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub SubTotal93_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext258_29(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Load48_6(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Address397_1(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Load93_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem106_27(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call PrintLine411_6(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call SubTotal15_2(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function LoadAll93_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print395_9(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Add34_38(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call LoadAll72_31(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub Print93_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll394_9(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call LoadAll182_29(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call PrintLine167_22(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub PrintLine93_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem16_21(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Find81_37(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Total76_24(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function Find93_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal182_27(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Find334_24(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Print261_35(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub FindNext93_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem31_30(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Address335_39(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Sub409_26(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Add93_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find360_34(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call LoadAll98_17(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call PrintLine327_18(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function AddItem93_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address114_20(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Total238_6(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Load173_37(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub Address93_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add423_21(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Find274_24(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call PrintLine198_27(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Sub93_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub312_15(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Print42_14(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Find298_24(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function Total93_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll52_3(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Find79_15(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Address179_3(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub SubTotal93_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal194_27(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Find118_0(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Find442_36(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Load93_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address493_1(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Total493_3(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Sub31_20(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function LoadAll93_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem115_18(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call PrintLine495_30(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call PrintLine498_39(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub Print93_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine188_25(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call LoadAll414_1(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Address322_4(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub PrintLine93_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem493_24(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Address462_20(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Print7_1(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function Find93_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address201_17(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call LoadAll368_11(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call LoadAll312_19(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub FindNext93_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add18_18(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Sub27_0(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Total465_31(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Add93_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll27_16(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Total475_9(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Sub12_3(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function AddItem93_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext165_2(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call PrintLine209_28(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call AddItem427_6(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub Address93_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address451_31(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Add63_33(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call PrintLine308_37(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Sub93_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem282_31(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call AddItem119_14(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Print213_23(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function Total93_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address480_14(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call AddItem66_19(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Find157_21(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub SubTotal93_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub330_9(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Add483_21(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call AddItem131_38(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Load93_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll191_32(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call LoadAll317_26(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Print441_35(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function LoadAll93_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load12_6(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Address84_2(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call AddItem149_20(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub Print93_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine98_7(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Address27_11(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Total325_27(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub PrintLine93_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add265_23(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Print267_29(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call PrintLine69_24(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Public Function Find93_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal479_30(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call LoadAll119_20(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Total345_7(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Function
Sub FindNext93_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll6_37(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call Total173_35(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Sub123_36(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
Private Sub Add93_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address328_34(i) ' calls another
    total = total + x * 1 + Counter93
    total = total + x * 2 + Counter93
    total = total + x * 3 + Counter93
    Call SubTotal158_3(i) ' calls another
    total = total + x * 5 + Counter93
    total = total + x * 6 + Counter93
    total = total + x * 7 + Counter93
    Call Add457_35(i) ' calls another
    total = total + x * 9 + Counter93
    total = total + x * 10 + Counter93
    total = total + x * 11 + Counter93
End Sub
