Attribute VB_Name = "Module469"
Option Explicit
Declare Function GetTick469& Lib "kernel32" ()
Global Counter469 As Long
Global Const LIMIT469 = 100 ' upper bound
Private Sub AddItem469_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll35_8(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call FindNext105_14(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Load51_27(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function Address469_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext91_16(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call FindNext394_13(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call LoadAll212_11(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Sub469_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem36_13(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Address383_15(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call FindNext84_35(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub Total469_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext405_38(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Total447_1(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call AddItem287_14(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function SubTotal469_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext442_25(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call FindNext327_32(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call AddItem362_23(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Load469_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add256_32(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call FindNext34_1(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Address276_2(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub LoadAll469_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load313_17(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Print286_10(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Total342_34(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function Print469_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address138_20(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call FindNext382_37(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Find437_29(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub PrintLine469_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll213_22(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call AddItem282_31(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call PrintLine372_21(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub Find469_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add427_5(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call FindNext4_7(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Print461_27(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function FindNext469_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll34_9(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call AddItem185_32(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Address28_34(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Add469_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll402_13(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Sub187_20(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Print17_27(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub AddItem469_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext93_14(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call AddItem96_13(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Add275_37(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function Address469_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print73_19(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Add415_29(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Load322_8(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Sub469_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub395_4(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Add397_23(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call PrintLine120_33(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub Total469_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub484_23(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Sub137_22(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Find497_5(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function SubTotal469_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext486_17(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Address104_18(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Address336_14(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Load469_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total210_22(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Add430_14(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call SubTotal265_4(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub LoadAll469_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub79_20(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Sub52_23(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Address184_10(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function Print469_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll115_36(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Sub397_2(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Find292_6(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub PrintLine469_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal208_25(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Load115_35(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Load496_14(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub Find469_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load9_21(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call AddItem30_7(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call PrintLine82_35(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function FindNext469_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem195_34(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Find78_4(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call AddItem495_34(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Add469_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total220_0(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Load313_5(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call AddItem421_12(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub AddItem469_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address131_3(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call PrintLine405_24(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call AddItem337_24(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function Address469_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load28_26(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Add185_31(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Address300_2(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Sub469_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem326_23(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call LoadAll378_25(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call LoadAll411_28(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub Total469_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total191_5(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call SubTotal460_37(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Print251_21(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function SubTotal469_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find136_18(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Total445_15(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call PrintLine243_6(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Load469_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem429_4(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call AddItem337_24(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call PrintLine35_10(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub LoadAll469_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine409_32(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Sub37_38(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call PrintLine304_5(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function Print469_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total28_24(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call PrintLine449_16(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Print130_34(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub PrintLine469_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine253_32(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call LoadAll281_14(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call LoadAll439_12(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub Find469_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub216_39(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call SubTotal122_15(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call SubTotal278_3(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function FindNext469_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address317_33(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Add474_6(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Print340_16(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Add469_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address84_26(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Print241_31(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call AddItem346_39(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub AddItem469_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem196_9(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Sub31_8(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Total308_20(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Public Function Address469_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add396_24(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Print392_0(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Load322_8(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Function
Sub Sub469_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub202_29(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Address262_28(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Print464_12(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
Private Sub Total469_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total407_17(i) ' calls another
    total = total + x * 1 + Counter469
    total = total + x * 2 + Counter469
    total = total + x * 3 + Counter469
    Call Address364_34(i) ' calls another
    total = total + x * 5 + Counter469
    total = total + x * 6 + Counter469
    total = total + x * 7 + Counter469
    Call Sub221_10(i) ' calls another
    total = total + x * 9 + Counter469
    total = total + x * 10 + Counter469
    total = total + x * 11 + Counter469
End Sub
