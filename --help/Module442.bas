Attribute VB_Name = "Module442"
Option Explicit
Declare Function GetTick442& Lib "kernel32" ()
Global Counter442 As Long
Global Const LIMIT442 = 100 ' upper bound
Private Sub Find442_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub349_14(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call AddItem22_27(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Load432_30(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function FindNext442_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine320_37(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Total210_10(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call AddItem420_25(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Add442_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext228_35(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Total41_35(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Sub496_11(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub AddItem442_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total108_16(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Add15_33(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call FindNext216_35(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function Address442_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll437_14(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Address451_7(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call LoadAll6_37(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Sub442_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext438_17(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Sub492_3(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Load12_6(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub Total442_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext45_26(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Sub398_25(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Add450_30(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function SubTotal442_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll208_27(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Total49_3(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call SubTotal317_24(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Load442_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find400_30(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call PrintLine262_23(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Add83_13(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub LoadAll442_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find329_5(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call LoadAll268_15(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call SubTotal173_24(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function Print442_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem355_30(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call AddItem271_18(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call AddItem183_22(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub PrintLine442_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub370_5(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Load287_31(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Load215_19(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub Find442_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext393_26(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Add346_14(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call PrintLine231_6(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function FindNext442_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total23_29(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Add142_38(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Sub57_6(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Add442_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address454_4(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Print242_6(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Print111_5(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub AddItem442_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll137_26(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Sub256_35(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call SubTotal76_25(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function Address442_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub339_12(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call LoadAll193_18(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Find261_25(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Sub442_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext14_21(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call FindNext119_12(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call AddItem446_11(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub Total442_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print343_25(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Address206_12(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Add116_4(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function SubTotal442_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total4_24(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call SubTotal410_15(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call SubTotal63_26(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Load442_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add330_6(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Address163_19(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call LoadAll33_10(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub LoadAll442_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print251_33(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call AddItem175_30(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call LoadAll353_2(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function Print442_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address59_39(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Total487_9(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call PrintLine396_9(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub PrintLine442_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub491_4(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Total49_27(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call PrintLine497_28(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub Find442_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll183_28(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Load341_1(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call AddItem452_5(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function FindNext442_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal22_19(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call PrintLine435_18(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Print300_8(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Add442_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll26_29(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Sub177_30(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call AddItem499_6(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub AddItem442_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine156_9(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Sub222_33(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call AddItem60_1(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function Address442_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find222_4(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Sub356_19(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Address340_34(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Sub442_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem373_0(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call FindNext142_25(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call SubTotal493_16(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub Total442_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal278_27(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call PrintLine169_20(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call AddItem234_31(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function SubTotal442_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add214_2(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Add103_29(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Load346_8(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Load442_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load193_17(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call FindNext438_5(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call PrintLine143_22(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub LoadAll442_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine164_25(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Load135_27(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Find351_31(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function Print442_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address152_18(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Add130_14(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Find285_1(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub PrintLine442_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine374_19(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Print489_23(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call AddItem37_36(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub Find442_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine438_27(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Sub52_11(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call FindNext260_39(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Public Function FindNext442_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load376_2(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call SubTotal88_25(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Address379_19(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Function
Sub Add442_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total111_25(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Print367_13(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call AddItem459_10(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
Private Sub AddItem442_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address57_5(i) ' calls another
    total = total + x * 1 + Counter442
    total = total + x * 2 + Counter442
    total = total + x * 3 + Counter442
    Call Address357_5(i) ' calls another
    total = total + x * 5 + Counter442
    total = total + x * 6 + Counter442
    total = total + x * 7 + Counter442
    Call Sub310_17(i) ' calls another
    total = total + x * 9 + Counter442
    total = total + x * 10 + Counter442
    total = total + x * 11 + Counter442
End Sub
