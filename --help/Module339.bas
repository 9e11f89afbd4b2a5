Attribute VB_Name = "Module339"
Option Explicit
Declare Function GetTick339& Lib "kernel32" ()
Global Counter339 As Long
Global Const LIMIT339 = 100 ' upper bound
Private Sub Sub339_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add89_7(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Address62_24(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Total12_4(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function Total339_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address441_5(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call PrintLine367_26(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call FindNext321_38(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub SubTotal339_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total79_9(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call PrintLine260_25(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call SubTotal120_17(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Load339_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll142_21(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Load76_26(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call PrintLine70_23(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function LoadAll339_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add451_29(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call AddItem84_25(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call SubTotal32_21(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub Print339_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll4_15(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Total318_22(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Print283_1(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub PrintLine339_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine316_17(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Total160_12(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Find139_27(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function Find339_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem413_32(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Sub426_33(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Print413_15(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub FindNext339_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext411_8(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Sub313_26(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Find106_36(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Add339_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load329_13(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call SubTotal489_32(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Address364_34(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function AddItem339_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find191_11(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call PrintLine45_24(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Print417_11(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub Address339_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal400_1(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Print131_9(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Print301_7(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Sub339_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find413_17(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Add369_39(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Load211_23(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function Total339_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext97_22(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call PrintLine85_8(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Print19_13(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub SubTotal339_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub203_28(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Sub347_16(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Address289_25(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Load339_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find324_10(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Total396_28(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Sub467_4(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function LoadAll339_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem63_34(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Find358_0(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call SubTotal24_29(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub Print339_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll327_4(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call PrintLine218_19(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Sub304_23(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub PrintLine339_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll487_36(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call AddItem133_24(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Add244_20(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function Find339_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll136_27(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call LoadAll425_14(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call PrintLine386_7(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub FindNext339_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal122_27(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call AddItem338_23(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Find285_37(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Add339_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load128_34(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call LoadAll333_10(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Load356_10(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function AddItem339_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext228_23(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Find453_1(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call AddItem164_17(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub Address339_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine9_0(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call SubTotal55_22(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call SubTotal456_29(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Sub339_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add310_26(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Total74_38(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Total4_24(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function Total339_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem369_4(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call FindNext414_17(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call FindNext93_38(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub SubTotal339_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total83_17(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call AddItem209_32(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Address116_30(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Load339_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load459_3(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call AddItem487_30(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call LoadAll316_3(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function LoadAll339_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total346_18(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Load113_1(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Sub458_1(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub Print339_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load160_26(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call SubTotal340_13(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call AddItem437_20(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub PrintLine339_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal89_36(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Address2_12(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Address247_31(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function Find339_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load95_31(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Add397_23(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call SubTotal3_2(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub FindNext339_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem469_12(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call AddItem108_13(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Address257_21(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Add339_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll339_4(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call FindNext76_31(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Load298_20(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function AddItem339_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal248_9(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call PrintLine474_3(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Add470_22(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub Address339_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine16_17(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Add106_2(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Total34_18(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Sub339_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll53_14(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Sub287_16(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call PrintLine313_8(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Public Function Total339_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext19_28(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call AddItem413_8(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Address491_15(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Function
Sub SubTotal339_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem19_30(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Sub76_11(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Print9_11(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
Private Sub Load339_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load39_3(i) ' calls another
    total = total + x * 1 + Counter339
    total = total + x * 2 + Counter339
    total = total + x * 3 + Counter339
    Call Print235_13(i) ' calls another
    total = total + x * 5 + Counter339
    total = total + x * 6 + Counter339
    total = total + x * 7 + Counter339
    Call Print6_14(i) ' calls another
    total = total + x * 9 + Counter339
    total = total + x * 10 + Counter339
    total = total + x * 11 + Counter339
End Sub
