Attribute VB_Name = "Module99"
Option Explicit
Declare Function GetTick99& Lib "kernel32" ()
Global Counter99 As Long
Global Const LIMIT99 = 100 ' upper bound
Private Sub Sub99_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find242_20(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Total199_9(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Print437_3(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function Total99_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address383_15(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Sub437_22(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Address73_25(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub SubTotal99_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total445_3(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Print465_11(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Total125_35(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Load99_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find355_39(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Sub452_19(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call PrintLine12_21(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function LoadAll99_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print85_19(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Find162_4(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Print169_7(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub Print99_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem58_3(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Load45_33(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Sub481_14(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub PrintLine99_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print188_0(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Add129_39(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Address91_7(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function Find99_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal257_12(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Load213_21(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Sub101_10(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub FindNext99_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem2_11(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call PrintLine447_30(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Total396_4(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Add99_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal255_38(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call AddItem383_14(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Print251_21(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function AddItem99_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address260_18(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Add52_8(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Add458_22(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub Address99_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll410_5(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Sub106_17(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Load46_20(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Sub99_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal114_35(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Add315_9(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Load332_34(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function Total99_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print82_22(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Find284_14(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Address372_2(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub SubTotal99_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print90_38(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Add251_13(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call AddItem328_21(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Load99_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print151_13(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Find80_26(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Load294_0(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function LoadAll99_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal163_22(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call PrintLine46_35(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Print339_17(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub Print99_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem6_31(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Add61_11(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Address168_2(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub PrintLine99_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext97_34(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Print25_31(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Load241_17(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function Find99_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address499_31(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Add407_25(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Sub43_20(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub FindNext99_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address64_22(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call FindNext394_1(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call PrintLine425_4(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Add99_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub340_23(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call FindNext344_27(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call AddItem147_10(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function AddItem99_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find495_19(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Address444_14(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Print173_3(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub Address99_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext159_20(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Sub385_38(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call PrintLine72_9(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Sub99_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load154_8(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call PrintLine150_3(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call PrintLine405_0(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function Total99_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub296_31(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Load277_29(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call PrintLine499_14(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub SubTotal99_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext107_12(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Sub432_39(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call SubTotal139_22(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Load99_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll20_35(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Print346_10(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call SubTotal233_24(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function LoadAll99_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub199_8(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call FindNext212_3(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call LoadAll392_35(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub Print99_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem451_6(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Total199_9(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Print242_6(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub PrintLine99_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext8_15(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Address30_20(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Find24_10(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function Find99_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find489_13(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call SubTotal444_29(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Sub0_15(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub FindNext99_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine187_38(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call SubTotal7_10(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call LoadAll351_28(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Add99_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address335_15(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Find99_7(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Load88_2(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function AddItem99_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address258_20(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Total325_39(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Add8_16(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub Address99_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext85_22(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call AddItem220_33(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Print402_26(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Sub99_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load429_33(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Add435_21(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Total234_34(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Public Function Total99_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll416_35(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call PrintLine65_4(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call FindNext275_12(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Function
Sub SubTotal99_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext309_2(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call Add175_5(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call PrintLine415_26(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
Private Sub Load99_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address130_4(i) ' calls another
    total = total + x * 1 + Counter99
    total = total + x * 2 + Counter99
    total = total + x * 3 + Counter99
    Call AddItem266_23(i) ' calls another
    total = total + x * 5 + Counter99
    total = total + x * 6 + Counter99
    total = total + x * 7 + Counter99
    Call Load39_15(i) ' calls another
    total = total + x * 9 + Counter99
    total = total + x * 10 + Counter99
    total = total + x * 11 + Counter99
End Sub
