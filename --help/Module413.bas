Attribute VB_Name = "Module413"
Option Explicit
Declare Function GetTick413& Lib "kernel32" ()
Global Counter413 As Long
Global Const LIMIT413 = 100 ' upper bound
Private Sub SubTotal413_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll452_35(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Add392_28(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call AddItem423_34(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Load413_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal85_28(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Sub33_30(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call AddItem281_20(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub LoadAll413_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine259_14(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Print98_18(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Sub192_39(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub Print413_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem424_9(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Load339_3(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Find93_25(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function PrintLine413_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem462_31(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call FindNext185_18(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call FindNext272_15(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub Find413_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total246_10(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call AddItem447_22(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Address173_33(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub FindNext413_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address417_17(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call AddItem308_5(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Sub195_0(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Add413_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add129_3(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Load488_10(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call FindNext315_20(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub AddItem413_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find199_27(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Add199_17(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Total413_11(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub Address413_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add11_37(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call AddItem150_31(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Print371_9(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Sub413_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add320_16(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call LoadAll18_13(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Find56_14(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub Total413_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal367_22(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Add1_35(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call LoadAll438_37(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub SubTotal413_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total241_3(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call AddItem350_35(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call SubTotal484_37(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Load413_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub486_21(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Total460_36(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Print457_7(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub LoadAll413_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print419_33(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Find8_26(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Address125_33(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub Print413_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext282_29(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call PrintLine251_10(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call FindNext418_37(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function PrintLine413_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine143_22(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call LoadAll360_7(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Find139_39(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub Find413_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine226_23(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call FindNext190_25(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call SubTotal388_13(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub FindNext413_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print63_17(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Address170_36(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Sub283_32(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Add413_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub389_34(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call AddItem233_20(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call AddItem98_23(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub AddItem413_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load485_37(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call PrintLine16_17(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call FindNext52_7(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub Address413_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine372_33(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Load75_3(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call SubTotal353_36(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Sub413_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal386_15(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call PrintLine21_12(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Total80_20(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub Total413_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll80_11(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call AddItem462_31(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Sub184_35(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub SubTotal413_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address68_18(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call PrintLine295_26(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call FindNext170_33(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Load413_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load268_2(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call PrintLine439_14(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Address374_0(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub LoadAll413_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add105_15(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Load189_21(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call LoadAll397_18(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub Print413_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address29_33(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Address395_15(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call LoadAll433_6(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function PrintLine413_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address404_6(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call FindNext262_1(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Load241_5(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub Find413_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find465_1(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call PrintLine346_11(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Load43_35(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub FindNext413_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext163_16(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Total362_14(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call LoadAll425_38(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Add413_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext470_9(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Find281_17(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Sub116_7(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub AddItem413_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address340_34(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Load163_11(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Add311_1(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub Address413_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext209_6(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Find408_22(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call LoadAll412_27(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Sub413_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem233_20(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call AddItem16_33(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call AddItem353_20(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub Total413_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem69_28(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Total13_15(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Total412_36(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub SubTotal413_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print232_4(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Total279_25(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Total69_19(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Public Function Load413_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext95_0(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call PrintLine368_1(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call LoadAll92_23(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Function
Sub LoadAll413_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal89_0(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call PrintLine499_26(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Print16_16(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
Private Sub Print413_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine213_24(i) ' calls another
    total = total + x * 1 + Counter413
    total = total + x * 2 + Counter413
    total = total + x * 3 + Counter413
    Call Sub314_25(i) ' calls another
    total = total + x * 5 + Counter413
    total = total + x * 6 + Counter413
    total = total + x * 7 + Counter413
    Call Address265_37(i) ' calls another
    total = total + x * 9 + Counter413
    total = total + x * 10 + Counter413
    total = total + x * 11 + Counter413
End Sub
