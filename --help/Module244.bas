Attribute VB_Name = "Module244"
Option Explicit
Declare Function GetTick244& Lib "kernel32" ()
Global Counter244 As Long
Global Const LIMIT244 = 100 ' upper bound
Private Sub Total244_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll137_14(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Address107_39(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call FindNext490_1(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function SubTotal244_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total381_7(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call SubTotal25_16(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Sub50_1(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Load244_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine64_29(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Find339_7(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Print404_0(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub LoadAll244_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal426_35(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call LoadAll390_25(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call PrintLine222_39(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function Print244_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address89_9(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Total209_35(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Print46_10(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub PrintLine244_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine360_21(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Add285_3(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call FindNext298_1(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub Find244_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add184_32(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call PrintLine271_26(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call PrintLine391_14(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function FindNext244_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine152_13(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Total375_1(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call FindNext450_17(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Add244_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub177_18(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call AddItem161_8(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Load1_17(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub AddItem244_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add34_38(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Print54_2(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Load215_7(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function Address244_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll418_21(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call FindNext497_18(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Load264_6(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Sub244_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address439_19(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call SubTotal21_8(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Address241_37(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub Total244_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine289_8(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call FindNext64_7(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Add187_5(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function SubTotal244_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine189_12(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Address85_1(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Sub180_3(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Load244_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub357_18(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call LoadAll467_8(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call PrintLine307_38(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub LoadAll244_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem340_33(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call AddItem279_22(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Print368_0(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function Print244_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find168_34(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Total423_37(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call AddItem330_19(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub PrintLine244_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal330_11(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Load122_28(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call LoadAll310_33(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub Find244_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine6_15(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call SubTotal21_32(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Add367_29(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function FindNext244_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine337_8(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Load62_28(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Print221_3(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Add244_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print251_33(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Print414_38(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call FindNext433_10(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub AddItem244_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine141_12(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Find181_21(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call FindNext39_20(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function Address244_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add437_19(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Sub351_24(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Print438_38(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Sub244_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add344_28(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call PrintLine321_12(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call PrintLine168_9(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub Total244_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load127_35(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Find266_8(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Load239_19(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function SubTotal244_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add319_29(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Address142_4(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Add122_22(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Load244_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal152_9(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call LoadAll489_22(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call LoadAll351_4(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub LoadAll244_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext57_26(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Sub76_35(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call SubTotal476_9(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function Print244_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext351_8(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Sub181_38(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call PrintLine230_7(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub PrintLine244_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load80_10(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Add447_9(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Find212_38(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub Find244_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext227_12(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call SubTotal282_35(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Print257_3(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function FindNext244_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load341_1(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Address335_15(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Add350_34(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Add244_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal188_9(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Address394_28(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Address201_5(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub AddItem244_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal97_28(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Print64_28(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call SubTotal486_11(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function Address244_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total322_18(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call AddItem24_13(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Print258_38(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Sub244_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add339_33(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call AddItem448_33(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call FindNext120_35(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub Total244_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address40_22(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call SubTotal252_29(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Address96_14(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Public Function SubTotal244_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll100_39(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call PrintLine440_1(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call PrintLine391_38(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Function
Sub Load244_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find468_10(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Load185_13(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Total119_5(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
Private Sub LoadAll244_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print106_10(i) ' calls another
    total = total + x * 1 + Counter244
    total = total + x * 2 + Counter244
    total = total + x * 3 + Counter244
    Call Total137_23(i) ' calls another
    total = total + x * 5 + Counter244
    total = total + x * 6 + Counter244
    total = total + x * 7 + Counter244
    Call Sub115_20(i) ' calls another
    total = total + x * 9 + Counter244
    total = total + x * 10 + Counter244
    total = total + x * 11 + Counter244
End Sub
