Attribute VB_Name = "Module468"
Option Explicit
Declare Function GetTick468& Lib "kernel32" ()
Global Counter468 As Long
Global Const LIMIT468 = 100 ' upper bound
Private Sub Add468_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub401_34(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Find398_20(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call SubTotal132_5(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function AddItem468_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find165_25(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call FindNext336_23(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call PrintLine33_24(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub Address468_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print405_11(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call AddItem443_14(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call FindNext482_21(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Sub468_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address1_37(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call PrintLine26_7(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call SubTotal5_36(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function Total468_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub146_13(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Load216_18(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Total367_21(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub SubTotal468_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add293_7(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call FindNext350_33(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Load488_22(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Load468_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext465_14(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call FindNext155_0(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Find157_21(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function LoadAll468_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal453_8(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call AddItem302_11(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call FindNext61_34(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub Print468_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll395_20(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Total470_14(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Total366_22(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub PrintLine468_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address127_7(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call LoadAll493_30(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call AddItem179_26(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function Find468_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem73_12(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Address150_32(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Sub106_17(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub FindNext468_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext246_5(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Total220_12(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Find384_34(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Add468_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address39_11(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Print272_36(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Add288_0(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function AddItem468_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add39_9(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call FindNext48_35(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Total431_5(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub Address468_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub18_21(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call PrintLine68_37(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call PrintLine464_37(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Sub468_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total66_34(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Find158_20(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Find249_25(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function Total468_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print0_8(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Print291_5(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Total153_19(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub SubTotal468_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine100_17(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Add83_13(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call LoadAll253_18(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Load468_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll265_18(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Find238_24(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call LoadAll192_19(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function LoadAll468_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print348_8(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Find310_12(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call AddItem482_11(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub Print468_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine391_26(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Print430_34(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Add81_39(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub PrintLine468_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem145_12(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Load335_19(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Print38_30(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function Find468_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext432_11(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Address304_22(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call FindNext286_13(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub FindNext468_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll173_38(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call LoadAll181_30(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call SubTotal6_23(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Add468_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub95_16(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Load190_8(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call AddItem205_24(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function AddItem468_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem221_8(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call FindNext101_30(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call PrintLine276_21(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub Address468_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load54_24(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Total222_22(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Address461_21(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Sub468_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address62_36(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call AddItem257_32(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call FindNext145_10(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function Total468_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal121_4(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Print234_38(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Load76_38(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub SubTotal468_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load295_23(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call AddItem479_38(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Sub98_13(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Load468_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll254_29(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call AddItem228_13(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call SubTotal64_25(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function LoadAll468_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem259_6(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call SubTotal113_36(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call SubTotal150_35(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub Print468_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem171_10(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Print317_39(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Total384_28(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub PrintLine468_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total62_2(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Load322_8(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call AddItem397_36(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function Find468_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find389_17(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Sub243_0(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Sub205_38(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub FindNext468_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine416_13(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call LoadAll343_24(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Print94_10(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Add468_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub235_32(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Total493_27(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Add21_27(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Public Function AddItem468_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal306_35(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Address91_31(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call AddItem143_2(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Function
Sub Address468_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll393_22(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Sub189_30(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Sub238_5(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
Private Sub Sub468_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll134_5(i) ' calls another
    total = total + x * 1 + Counter468
    total = total + x * 2 + Counter468
    total = total + x * 3 + Counter468
    Call Address165_29(i) ' calls another
    total = total + x * 5 + Counter468
    total = total + x * 6 + Counter468
    total = total + x * 7 + Counter468
    Call Sub284_7(i) ' calls another
    total = total + x * 9 + Counter468
    total = total + x * 10 + Counter468
    total = total + x * 11 + Counter468
End Sub
