Attribute VB_Name = "Module199"
Option Explicit
Declare Function GetTick199& Lib "kernel32" ()
Global Counter199 As Long
Global Const LIMIT199 = 100 ' upper bound
Private Sub LoadAll199_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll269_14(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call FindNext218_9(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Address172_22(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function Print199_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print101_3(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call PrintLine185_4(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Address43_7(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub PrintLine199_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal428_33(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Print247_13(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Print8_12(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub Find199_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal396_17(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Load66_24(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Address281_9(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function FindNext199_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load208_2(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Add235_5(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Load468_18(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub Add199_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext331_16(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Add40_32(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Sub24_27(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub AddItem199_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub307_32(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call AddItem241_12(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call PrintLine385_8(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function Address199_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll490_21(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call SubTotal430_7(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Print321_23(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub Sub199_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total338_2(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Load255_27(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call FindNext399_8(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub Total199_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem381_28(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call AddItem385_24(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Find489_1(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function SubTotal199_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add337_23(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Add131_37(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call SubTotal158_15(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub Load199_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem229_12(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call AddItem369_4(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call FindNext255_32(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub LoadAll199_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext455_12(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call PrintLine405_24(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call FindNext239_24(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function Print199_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll131_8(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call SubTotal228_29(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call LoadAll303_4(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub PrintLine199_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add432_36(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Address343_19(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call AddItem182_35(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub Find199_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address60_26(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call LoadAll17_26(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Total284_20(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function FindNext199_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address5_33(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call SubTotal129_32(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call PrintLine55_38(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub Add199_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add286_2(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Sub347_4(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Load294_0(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub AddItem199_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find190_0(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Load332_10(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Address256_22(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function Address199_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal265_16(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Address168_38(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call FindNext21_38(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub Sub199_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load315_15(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Address263_15(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Add117_3(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub Total199_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal20_33(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call SubTotal479_18(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call SubTotal10_19(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function SubTotal199_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address498_20(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call SubTotal192_29(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Add141_3(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub Load199_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print35_9(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Address35_39(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call AddItem336_25(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub LoadAll199_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print198_38(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call LoadAll304_15(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Find230_8(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function Print199_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal288_17(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Total226_6(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call AddItem128_5(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub PrintLine199_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext466_37(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Add497_31(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Find313_9(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub Find199_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem219_22(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Add381_3(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call SubTotal360_17(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function FindNext199_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext427_16(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Find353_17(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call AddItem326_23(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub Add199_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address180_26(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Address215_3(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Find14_20(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub AddItem199_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext179_12(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call FindNext352_31(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Add490_2(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function Address199_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address265_25(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Load238_20(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call LoadAll191_32(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub Sub199_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load268_38(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Print93_23(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call PrintLine358_11(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub Total199_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub14_1(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Address107_39(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Total146_38(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function SubTotal199_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem78_7(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Sub246_9(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Print206_6(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub Load199_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find137_29(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Add269_31(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Sub445_38(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub LoadAll199_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal487_34(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Print383_9(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Find75_19(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Public Function Print199_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load84_18(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Sub468_3(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Address199_31(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Function
Sub PrintLine199_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total426_10(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call Address86_12(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call Find251_11(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
Private Sub Find199_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine83_10(i) ' calls another
    total = total + x * 1 + Counter199
    total = total + x * 2 + Counter199
    total = total + x * 3 + Counter199
    Call LoadAll412_27(i) ' calls another
    total = total + x * 5 + Counter199
    total = total + x * 6 + Counter199
    total = total + x * 7 + Counter199
    Call LoadAll295_0(i) ' calls another
    total = total + x * 9 + Counter199
    total = total + x * 10 + Counter199
    total = total + x * 11 + Counter199
End Sub
