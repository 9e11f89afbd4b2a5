Attribute VB_Name = "Module483"
Option Explicit
Declare Function GetTick483& Lib "kernel32" ()
Global Counter483 As Long
Global Const LIMIT483 = 100 ' upper bound
Private Sub Sub483_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total300_28(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call FindNext196_19(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Add460_32(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function Total483_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load447_27(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Total183_1(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call PrintLine336_21(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub SubTotal483_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add70_38(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call PrintLine486_39(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Total156_16(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Load483_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total481_15(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Address71_3(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Add108_24(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function LoadAll483_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total178_6(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Find10_24(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call AddItem322_3(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub Print483_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal410_39(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Total245_23(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Add424_32(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub PrintLine483_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total11_29(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Sub435_12(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call LoadAll222_1(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function Find483_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find383_23(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call LoadAll197_2(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call SubTotal283_10(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub FindNext483_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub131_4(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call AddItem283_30(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Total324_16(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Add483_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll320_23(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Total495_37(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call SubTotal493_16(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function AddItem483_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find23_23(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Print49_19(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call AddItem483_34(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub Address483_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add274_38(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call AddItem356_29(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call AddItem421_36(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Sub483_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal191_18(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Total30_10(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Print408_20(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function Total483_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub62_37(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Add127_29(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Total200_20(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub SubTotal483_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal243_38(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Total85_39(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call AddItem393_4(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Load483_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print80_12(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Total91_33(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Address486_20(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function LoadAll483_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal377_24(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Total48_28(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call PrintLine169_8(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub Print483_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub58_29(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Find139_15(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Add376_32(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub PrintLine483_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print355_25(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Add213_3(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Total51_25(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function Find483_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add57_39(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Print318_26(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Find377_17(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub FindNext483_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find348_22(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Sub66_33(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call AddItem247_30(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Add483_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print224_36(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call SubTotal102_35(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call FindNext263_12(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function AddItem483_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext134_33(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Find34_36(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call SubTotal305_24(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub Address483_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address451_19(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Print70_34(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call AddItem25_24(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Sub483_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address296_6(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Sub67_32(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call FindNext350_21(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function Total483_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub196_11(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Sub386_37(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call AddItem284_5(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub SubTotal483_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find237_37(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call PrintLine90_15(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Address69_17(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Load483_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine442_23(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call PrintLine21_0(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call LoadAll52_15(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function LoadAll483_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll391_12(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Load127_11(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call FindNext198_29(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub Print483_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll49_18(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call SubTotal146_3(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Address74_0(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub PrintLine483_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load461_37(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Total283_9(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Find397_9(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function Find483_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem4_9(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call SubTotal236_9(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Sub20_7(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub FindNext483_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine178_11(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Print172_16(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Sub28_23(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Add483_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add475_17(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call LoadAll395_32(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call PrintLine66_27(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function AddItem483_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem335_26(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Print63_29(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call FindNext472_7(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub Address483_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address118_28(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call LoadAll470_17(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call LoadAll182_17(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Sub483_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total422_14(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Address224_6(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Total179_5(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Public Function Total483_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext295_16(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call Add337_23(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Total474_34(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Function
Sub SubTotal483_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal343_22(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call LoadAll429_10(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Sub205_14(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
Private Sub Load483_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext128_3(i) ' calls another
    total = total + x * 1 + Counter483
    total = total + x * 2 + Counter483
    total = total + x * 3 + Counter483
    Call SubTotal449_0(i) ' calls another
    total = total + x * 5 + Counter483
    total = total + x * 6 + Counter483
    total = total + x * 7 + Counter483
    Call Sub138_33(i) ' calls another
    total = total + x * 9 + Counter483
    total = total + x * 10 + Counter483
    total = total + x * 11 + Counter483
End Sub
