Attribute VB_Name = "Module252"
Option Explicit
Declare Function GetTick252& Lib "kernel32" ()
Global Counter252 As Long
Global Const LIMIT252 = 100 ' upper bound
Private Sub Add252_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal330_11(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Address101_9(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Find419_23(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function AddItem252_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext377_30(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call AddItem447_22(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call AddItem182_35(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub Address252_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll108_7(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Address203_27(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call PrintLine66_3(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Sub252_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem191_14(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Sub326_13(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call AddItem146_35(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function Total252_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine475_14(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Load332_22(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Find34_36(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub SubTotal252_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print181_31(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call LoadAll29_26(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call SubTotal372_29(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Load252_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add46_38(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call FindNext381_26(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Find408_34(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function LoadAll252_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load438_24(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Load209_13(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Load80_10(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub Print252_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub482_1(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Load70_8(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call FindNext404_15(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub PrintLine252_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub338_25(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Find259_15(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Print160_28(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function Find252_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub466_29(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call PrintLine256_17(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call PrintLine441_0(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub FindNext252_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address340_34(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call AddItem54_31(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Sub318_33(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Add252_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address431_39(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Print490_34(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call PrintLine0_33(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function AddItem252_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add106_38(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Load95_31(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Total136_12(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub Address252_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll78_25(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Total485_35(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Find11_35(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Sub252_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print389_15(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Total369_19(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call FindNext309_38(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function Total252_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine44_13(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Add26_22(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Total443_17(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub SubTotal252_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print246_38(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Load310_32(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call AddItem428_29(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Load252_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem305_20(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Print412_4(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call SubTotal253_4(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function LoadAll252_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem102_7(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call LoadAll186_37(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Load309_21(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub Print252_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find45_25(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call LoadAll60_19(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Sub270_9(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub PrintLine252_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal74_3(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Load321_9(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Print26_6(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function Find252_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print152_12(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Address136_34(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Find252_10(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub FindNext252_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub183_12(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Find104_14(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Total24_16(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Add252_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address386_12(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Sub208_23(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call FindNext226_37(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function AddItem252_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add87_21(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call PrintLine299_34(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call FindNext413_18(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub Address252_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal234_23(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call SubTotal346_7(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Address297_5(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Sub252_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal226_31(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Find458_8(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Sub1_14(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function Total252_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem158_11(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call FindNext226_1(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call FindNext424_19(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub SubTotal252_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find3_19(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call FindNext98_33(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Total60_4(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Load252_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll348_31(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call PrintLine48_21(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Total66_34(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function LoadAll252_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find345_13(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Load319_11(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Print3_17(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub Print252_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal167_30(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Print343_37(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Total420_4(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub PrintLine252_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print68_12(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Sub71_4(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call AddItem336_37(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function Find252_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find258_28(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Add56_4(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call LoadAll159_4(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub FindNext252_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add74_10(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call LoadAll3_4(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Total194_2(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Add252_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address182_12(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call FindNext443_24(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Load97_29(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Public Function AddItem252_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find175_39(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call AddItem289_36(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call Address350_12(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Function
Sub Address252_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total440_8(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Add201_15(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call FindNext271_4(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
Private Sub Sub252_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address185_9(i) ' calls another
    total = total + x * 1 + Counter252
    total = total + x * 2 + Counter252
    total = total + x * 3 + Counter252
    Call Print181_31(i) ' calls another
    total = total + x * 5 + Counter252
    total = total + x * 6 + Counter252
    total = total + x * 7 + Counter252
    Call LoadAll270_13(i) ' calls another
    total = total + x * 9 + Counter252
    total = total + x * 10 + Counter252
    total = total + x * 11 + Counter252
End Sub
