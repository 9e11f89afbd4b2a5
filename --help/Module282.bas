Attribute VB_Name = "Module282"
Option Explicit
Declare Function GetTick282& Lib "kernel32" ()
Global Counter282 As Long
Global Const LIMIT282 = 100 ' upper bound
Private Sub Load282_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll469_30(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call FindNext178_25(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call SubTotal491_6(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function LoadAll282_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load152_22(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call SubTotal350_3(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Add271_5(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub Print282_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total348_16(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Address476_18(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call SubTotal58_31(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub PrintLine282_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext490_13(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Load51_15(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Add263_1(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function Find282_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add342_18(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Find190_0(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call PrintLine87_18(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub FindNext282_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub406_29(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Load2_4(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call SubTotal180_29(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub Add282_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine87_30(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call SubTotal490_31(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call AddItem420_37(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function AddItem282_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find337_33(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Address232_10(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Total380_32(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub Address282_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub461_34(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Sub219_24(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Total134_2(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub Sub282_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load304_26(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call FindNext332_39(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call FindNext198_17(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function Total282_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load483_15(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call LoadAll108_7(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Address467_3(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub SubTotal282_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print367_25(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Sub388_23(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call AddItem324_1(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub Load282_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub423_0(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Sub100_11(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Sub241_2(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function LoadAll282_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext385_10(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Address84_2(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Sub311_28(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub Print282_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add391_17(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call PrintLine154_11(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call PrintLine377_16(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub PrintLine282_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem144_1(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call FindNext303_8(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call SubTotal455_18(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function Find282_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll20_11(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Load470_28(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Find200_2(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub FindNext282_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load482_16(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call LoadAll474_13(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Load355_35(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub Add282_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext382_1(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call AddItem381_4(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Load116_10(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function AddItem282_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load382_8(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call SubTotal176_21(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Sub137_22(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub Address282_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem433_0(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call PrintLine66_39(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Total144_4(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub Sub282_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext145_34(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Address423_11(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Print137_27(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function Total282_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find285_1(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call LoadAll216_19(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Find398_32(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub SubTotal282_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine228_21(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Sub418_5(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call FindNext15_8(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub Load282_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine415_26(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call SubTotal261_32(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Total291_37(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function LoadAll282_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub301_38(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call LoadAll76_15(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Address327_11(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub Print282_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext187_16(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call PrintLine400_29(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call LoadAll127_0(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub PrintLine282_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find397_9(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Add179_37(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call SubTotal163_34(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function Find282_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal106_31(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Add154_38(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Add85_23(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub FindNext282_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext470_33(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Print188_12(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Sub295_32(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub Add282_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load499_35(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Print198_14(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Find178_36(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function AddItem282_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total206_14(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call LoadAll209_2(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call FindNext254_9(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub Address282_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address411_11(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call FindNext10_1(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Total67_21(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub Sub282_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add24_36(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call FindNext387_20(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Address233_21(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function Total282_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find99_19(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call LoadAll441_34(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Add164_16(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub SubTotal282_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll282_25(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Address267_23(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Find414_28(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub Load282_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find243_7(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Add285_3(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call AddItem338_23(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Public Function LoadAll282_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total358_18(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call SubTotal278_3(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call AddItem91_18(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Function
Sub Print282_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine91_14(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call Find180_22(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Find164_26(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
Private Sub PrintLine282_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address462_8(i) ' calls another
    total = total + x * 1 + Counter282
    total = total + x * 2 + Counter282
    total = total + x * 3 + Counter282
    Call PrintLine70_35(i) ' calls another
    total = total + x * 5 + Counter282
    total = total + x * 6 + Counter282
    total = total + x * 7 + Counter282
    Call Sub387_36(i) ' calls another
    total = total + x * 9 + Counter282
    total = total + x * 10 + Counter282
    total = total + x * 11 + Counter282
End Sub
