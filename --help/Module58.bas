Attribute VB_Name = "Module58"
Option Explicit
Declare Function GetTick58& Lib "kernel32" ()
Global Counter58 As Long
Global Const LIMIT58 = 100 ' upper bound
Private Sub Find58_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address6_20(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Add77_19(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call PrintLine282_15(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function FindNext58_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load141_33(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Total330_10(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Address448_34(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Add58_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find372_34(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Address61_1(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call FindNext97_22(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub AddItem58_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print287_33(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call PrintLine471_18(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call PrintLine368_1(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function Address58_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load129_21(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call FindNext350_9(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call AddItem422_23(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Sub58_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address71_15(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call PrintLine209_28(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Add373_23(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub Total58_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem114_31(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call FindNext135_20(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call LoadAll15_28(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function SubTotal58_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find176_38(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call LoadAll29_26(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Find87_31(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Load58_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add265_11(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Total115_21(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call AddItem325_0(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub LoadAll58_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine436_5(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Find215_35(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call FindNext406_25(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function Print58_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll127_0(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call FindNext409_10(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call SubTotal369_8(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub PrintLine58_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load479_31(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Print385_7(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Load384_18(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub Find58_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine449_4(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call FindNext438_5(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call AddItem80_5(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function FindNext58_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add175_5(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call FindNext297_38(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call PrintLine129_36(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Add58_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load31_23(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call LoadAll434_29(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Address219_11(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub AddItem58_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext202_25(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call PrintLine488_37(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call PrintLine345_36(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function Address58_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add93_39(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Load340_26(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call SubTotal261_32(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Sub58_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem458_23(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Load304_2(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Total295_9(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub Total58_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal310_31(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Add138_18(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Add52_20(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function SubTotal58_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine469_32(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call SubTotal221_36(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Load54_36(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Load58_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem94_27(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call FindNext15_8(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Address430_4(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub LoadAll58_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll218_29(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Add238_2(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Find313_9(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function Print58_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine296_13(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Address39_11(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call SubTotal386_39(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub PrintLine58_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub50_37(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call SubTotal490_31(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Find147_7(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub Find58_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub20_7(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Load256_14(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call SubTotal331_22(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function FindNext58_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find278_20(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Sub25_14(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Find328_18(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Add58_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address477_5(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Sub492_27(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call AddItem205_36(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub AddItem58_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal492_17(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Print120_32(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Total493_15(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function Address58_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub36_39(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Print208_4(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Add466_14(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Sub58_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal186_35(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call AddItem488_5(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call FindNext309_14(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub Total58_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub12_27(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call SubTotal135_38(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Find260_2(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function SubTotal58_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total288_4(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Add47_37(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call SubTotal122_3(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Load58_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal170_39(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Load66_0(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Total363_1(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub LoadAll58_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add430_14(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Load239_31(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call FindNext168_11(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function Print58_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address108_14(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Sub422_25(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call SubTotal423_38(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub PrintLine58_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext367_16(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Add214_38(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Sub390_21(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub Find58_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal204_29(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Find298_36(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call FindNext365_6(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Public Function FindNext58_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find492_10(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call LoadAll432_19(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Address382_4(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Function
Sub Add58_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal217_28(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Add216_36(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call Add262_2(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
Private Sub AddItem58_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load98_16(i) ' calls another
    total = total + x * 1 + Counter58
    total = total + x * 2 + Counter58
    total = total + x * 3 + Counter58
    Call Load237_33(i) ' calls another
    total = total + x * 5 + Counter58
    total = total + x * 6 + Counter58
    total = total + x * 7 + Counter58
    Call FindNext359_24(i) ' calls another
    total = total + x * 9 + Counter58
    total = total + x * 10 + Counter58
    total = total + x * 11 + Counter58
End Sub
