Attribute VB_Name = "Module318"
Option Explicit
Declare Function GetTick318& Lib "kernel32" ()
Global Counter318 As Long
Global Const LIMIT318 = 100 ' upper bound
Private Sub Load318_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load498_24(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call FindNext116_3(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Sub263_28(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function LoadAll318_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add74_22(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Load68_34(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call PrintLine414_39(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub Print318_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll310_21(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call SubTotal355_22(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Print173_27(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub PrintLine318_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address18_8(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call PrintLine83_34(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call SubTotal263_30(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function Find318_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add352_8(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Load356_34(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Load101_13(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub FindNext318_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll3_4(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Print441_35(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Add477_27(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub Add318_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add463_29(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Add187_5(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Address477_5(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function AddItem318_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext211_16(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call FindNext357_14(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Address256_10(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub Address318_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext299_12(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call LoadAll341_2(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call AddItem33_16(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub Sub318_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find67_15(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call AddItem476_5(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call PrintLine173_28(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function Total318_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine63_6(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Find394_12(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Sub128_7(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub SubTotal318_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load195_39(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call LoadAll86_17(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call LoadAll244_3(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub Load318_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load107_19(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call FindNext332_3(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call PrintLine91_38(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function LoadAll318_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total93_19(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Find298_24(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call FindNext301_22(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub Print318_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal149_24(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call SubTotal470_15(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Load60_18(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub PrintLine318_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load464_10(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Add255_9(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call PrintLine106_23(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function Find318_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add238_2(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Sub48_39(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Add319_5(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub FindNext318_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub421_38(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Load422_16(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call AddItem441_28(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub Add318_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print480_8(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Print56_24(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call SubTotal434_27(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function AddItem318_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add464_4(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Add479_37(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Print366_14(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub Address318_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext270_29(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Add7_5(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call LoadAll235_36(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub Sub318_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub21_6(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call SubTotal303_2(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Address445_1(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function Total318_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add220_20(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call AddItem474_19(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Add100_32(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub SubTotal318_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find445_21(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call AddItem26_11(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Add14_34(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub Load318_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext354_29(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Sub381_18(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Print322_34(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function LoadAll318_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find90_4(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call FindNext446_9(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Find320_26(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub Print318_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print300_32(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Total282_34(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call SubTotal112_1(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub PrintLine318_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load30_24(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Total324_4(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call FindNext370_13(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function Find318_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem76_21(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call PrintLine64_17(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call SubTotal396_5(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub FindNext318_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add127_5(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Find448_18(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Address313_1(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub Add318_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub343_8(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Load248_34(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call LoadAll372_31(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function AddItem318_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address309_17(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call SubTotal365_24(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Find331_39(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub Address318_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext289_10(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Sub315_12(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call PrintLine311_34(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub Sub318_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal229_16(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Print168_8(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call Find414_4(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function Total318_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem256_9(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call PrintLine41_16(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call SubTotal95_6(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub SubTotal318_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print294_2(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call LoadAll490_33(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call FindNext15_32(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub Load318_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext419_24(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Sub106_29(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call SubTotal134_3(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Public Function LoadAll318_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print309_35(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call SubTotal53_24(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call SubTotal451_10(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Function
Sub Print318_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal265_16(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Find326_20(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call SubTotal349_4(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
Private Sub PrintLine318_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext389_18(i) ' calls another
    total = total + x * 1 + Counter318
    total = total + x * 2 + Counter318
    total = total + x * 3 + Counter318
    Call Find13_9(i) ' calls another
    total = total + x * 5 + Counter318
    total = total + x * 6 + Counter318
    total = total + x * 7 + Counter318
    Call SubTotal2_39(i) ' calls another
    total = total + x * 9 + Counter318
    total = total + x * 10 + Counter318
    total = total + x * 11 + Counter318
End Sub
