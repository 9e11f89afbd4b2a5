Attribute VB_Name = "Module172"
Option Explicit
Declare Function GetTick172& Lib "kernel32" ()
Global Counter172 As Long
Global Const LIMIT172 = 100 ' upper bound
Private Sub Total172_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal483_14(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Address235_31(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call LoadAll192_31(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function SubTotal172_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address440_18(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Add52_8(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call FindNext202_1(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Load172_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address310_16(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call SubTotal184_1(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call FindNext225_38(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub LoadAll172_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine185_16(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Add21_27(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call LoadAll40_27(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function Print172_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load112_38(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call SubTotal134_27(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call AddItem205_0(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub PrintLine172_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext398_33(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Total478_18(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Load265_5(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub Find172_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll392_11(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call SubTotal422_15(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Add372_0(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function FindNext172_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext17_30(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Add472_32(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call AddItem188_17(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Add172_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print230_6(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Load148_2(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Load186_12(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub AddItem172_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine444_9(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call LoadAll424_3(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call AddItem287_38(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function Address172_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine311_34(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Find405_25(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Print292_28(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Sub172_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find166_0(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call AddItem62_35(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Print258_26(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub Total172_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total453_31(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Sub261_30(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call PrintLine384_9(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function SubTotal172_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address415_19(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Sub76_11(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call AddItem354_7(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Load172_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem289_12(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call PrintLine395_10(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call SubTotal286_19(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub LoadAll172_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load227_31(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Print483_29(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call SubTotal361_4(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function Print172_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load127_11(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Add382_2(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Add183_21(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub PrintLine172_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub426_33(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Load361_29(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Sub40_35(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub Find172_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total413_11(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Sub493_14(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call FindNext345_2(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function FindNext172_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load393_33(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call FindNext178_37(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call LoadAll377_38(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Add172_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load213_33(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Load281_1(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Address185_21(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub AddItem172_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print85_19(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call FindNext135_32(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call FindNext221_6(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function Address172_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find324_34(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Find277_33(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call AddItem465_4(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Sub172_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add14_10(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Find488_2(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Sub174_21(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub Total172_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address380_30(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call FindNext404_15(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call LoadAll3_28(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function SubTotal172_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address432_14(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Load260_34(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call FindNext100_19(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Load172_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print12_20(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Find490_36(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call AddItem414_7(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub LoadAll172_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub483_12(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call PrintLine333_24(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call AddItem322_39(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function Print172_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find417_13(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Load80_34(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Total27_1(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub PrintLine172_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print139_1(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call SubTotal410_39(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call FindNext348_11(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub Find172_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll414_1(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Total200_32(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Sub375_0(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function FindNext172_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find444_10(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call SubTotal431_30(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call LoadAll127_12(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Add172_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print275_33(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Print164_24(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Add98_10(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub AddItem172_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll474_13(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call SubTotal321_20(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Address83_27(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function Address172_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine443_10(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call SubTotal324_29(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call FindNext101_6(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Sub172_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub137_34(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call PrintLine282_27(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Print442_10(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub Total172_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem368_17(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Add326_10(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call Load287_7(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Public Function SubTotal172_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll28_39(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Add324_0(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call SubTotal333_8(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Function
Sub Load172_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print429_23(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call Find458_8(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call FindNext164_39(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
Private Sub LoadAll172_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal62_27(i) ' calls another
    total = total + x * 1 + Counter172
    total = total + x * 2 + Counter172
    total = total + x * 3 + Counter172
    Call SubTotal51_38(i) ' calls another
    total = total + x * 5 + Counter172
    total = total + x * 6 + Counter172
    total = total + x * 7 + Counter172
    Call LoadAll142_21(i) ' calls another
    total = total + x * 9 + Counter172
    total = total + x * 10 + Counter172
    total = total + x * 11 + Counter172
End Sub
