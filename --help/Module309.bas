Attribute VB_Name = "Module309"
Option Explicit
Declare Function GetTick309& Lib "kernel32" ()
Global Counter309 As Long
Global Const LIMIT309 = 100 ' upper bound
Private Sub PrintLine309_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find151_27(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Load348_6(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Total194_2(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function Find309_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address92_30(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Total269_11(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call AddItem27_10(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub FindNext309_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print256_28(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Sub138_33(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Address111_11(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Add309_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext216_11(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Address137_33(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Find212_14(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function AddItem309_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll145_6(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call FindNext499_28(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call FindNext424_7(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub Address309_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total27_13(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Print282_14(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Address56_18(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Sub309_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal99_14(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Print238_10(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Address383_27(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function Total309_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print43_1(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Print457_19(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Load173_37(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub SubTotal309_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address317_9(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call PrintLine439_38(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call AddItem95_26(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Load309_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub155_4(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Add54_18(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Add133_23(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function LoadAll309_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine326_7(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call FindNext495_20(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call FindNext26_21(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub Print309_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal133_16(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call LoadAll431_20(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Load347_19(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub PrintLine309_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total230_26(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call SubTotal313_16(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Print164_36(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function Find309_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find489_1(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call LoadAll43_24(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Add6_6(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub FindNext309_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print447_17(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call AddItem173_32(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Print391_13(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Add309_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext365_18(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Load485_1(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call LoadAll4_27(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function AddItem309_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print44_0(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Load138_36(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call PrintLine199_14(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub Address309_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total117_7(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Load361_29(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call PrintLine212_37(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Sub309_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext90_5(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Load182_28(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Print315_5(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function Total309_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find489_13(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call LoadAll76_27(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Sub454_17(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub SubTotal309_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address433_37(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Print117_11(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Sub372_27(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Load309_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal246_23(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Sub423_36(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call AddItem224_5(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function LoadAll309_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext222_29(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call FindNext433_34(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Address227_3(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub Print309_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub337_38(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Address217_37(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Find104_14(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub PrintLine309_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total226_30(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Add59_25(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call LoadAll209_38(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function Find309_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine182_7(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Add121_23(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call LoadAll372_19(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub FindNext309_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem215_2(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Add250_14(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Add319_17(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Add309_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add24_0(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call AddItem460_21(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Print189_35(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function AddItem309_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem124_21(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Add408_36(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Print453_35(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub Address309_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address19_7(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Sub138_9(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call SubTotal280_37(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Sub309_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub206_25(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call PrintLine138_3(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Print224_12(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function Total309_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll128_35(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call LoadAll300_19(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call LoadAll135_16(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub SubTotal309_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine100_17(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Address378_8(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Add360_12(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Load309_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub152_19(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call SubTotal476_33(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Sub96_39(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function LoadAll309_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find474_4(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Address75_35(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Sub310_17(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub Print309_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext177_26(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call LoadAll305_14(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Find296_2(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub PrintLine309_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find445_33(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call LoadAll25_6(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Total317_23(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Public Function Find309_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll458_29(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call PrintLine154_11(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call LoadAll92_11(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Function
Sub FindNext309_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem19_6(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Sub225_30(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call Find195_7(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
Private Sub Add309_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add139_5(i) ' calls another
    total = total + x * 1 + Counter309
    total = total + x * 2 + Counter309
    total = total + x * 3 + Counter309
    Call Print444_20(i) ' calls another
    total = total + x * 5 + Counter309
    total = total + x * 6 + Counter309
    total = total + x * 7 + Counter309
    Call PrintLine475_26(i) ' calls another
    total = total + x * 9 + Counter309
    total = total + x * 10 + Counter309
    total = total + x * 11 + Counter309
End Sub
