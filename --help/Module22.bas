Attribute VB_Name = "Module22"
Option Explicit
Declare Function GetTick22& Lib "kernel32" ()
Global Counter22 As Long
Global Const LIMIT22 = 100 ' upper bound
Private Sub Find22_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address384_2(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call PrintLine333_0(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Total95_5(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function FindNext22_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add375_9(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call SubTotal177_20(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Sub263_28(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Add22_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem274_39(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call FindNext190_25(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Address366_20(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub AddItem22_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address66_32(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call FindNext66_17(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Total71_5(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function Address22_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add355_17(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call LoadAll224_11(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Find457_9(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Sub22_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print330_26(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Total265_15(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Add299_1(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub Total22_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext487_4(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call AddItem399_10(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Address1_13(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function SubTotal22_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine479_34(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call FindNext429_38(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Total220_0(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Load22_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub278_13(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call FindNext368_39(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call SubTotal253_16(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub LoadAll22_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find240_10(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call SubTotal129_8(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Find338_8(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function Print22_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal264_29(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Total437_23(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Address179_39(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub PrintLine22_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print219_5(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Find55_15(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call PrintLine61_8(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub Find22_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add38_34(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Print232_28(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call FindNext481_34(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function FindNext22_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal318_23(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call LoadAll19_36(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call FindNext109_10(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Add22_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem305_32(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Load232_2(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call PrintLine234_27(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub AddItem22_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address467_39(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Sub422_37(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Load424_2(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function Address22_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find102_16(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Sub241_2(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Print78_14(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Sub22_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext483_8(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call FindNext166_25(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Find250_0(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub Total22_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address337_1(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call PrintLine13_32(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call LoadAll417_34(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function SubTotal22_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine80_37(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Sub383_28(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Print298_22(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Load22_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find493_21(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call AddItem156_37(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call LoadAll351_16(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub LoadAll22_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find457_33(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call LoadAll472_15(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Sub325_26(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function Print22_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total446_38(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Add277_35(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call LoadAll207_28(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub PrintLine22_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find255_7(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Find424_18(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call FindNext287_0(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub Find22_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal379_34(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call SubTotal5_12(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Total21_31(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function FindNext22_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem212_29(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call FindNext174_17(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Sub275_28(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Add22_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem213_4(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call AddItem447_10(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Add11_1(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub AddItem22_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load250_20(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Total150_34(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Print107_33(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function Address22_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find376_18(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Total163_33(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call FindNext21_14(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Sub22_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem287_2(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call AddItem264_25(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Add82_2(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub Total22_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add464_4(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call SubTotal68_21(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Find75_7(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function SubTotal22_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print107_9(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call FindNext274_1(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call FindNext395_12(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Load22_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal109_4(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Load467_31(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Load478_8(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub LoadAll22_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub121_26(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Add456_0(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Print199_37(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function Print22_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load417_9(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Load448_14(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Sub0_15(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub PrintLine22_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem144_13(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Sub63_12(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Print251_33(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub Find22_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load461_13(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Sub310_5(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Add215_37(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Public Function FindNext22_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add260_28(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call AddItem434_23(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Find351_19(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Function
Sub Add22_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add487_5(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call SubTotal191_18(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Add128_16(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
Private Sub AddItem22_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem394_3(i) ' calls another
    total = total + x * 1 + Counter22
    total = total + x * 2 + Counter22
    total = total + x * 3 + Counter22
    Call Sub278_25(i) ' calls another
    total = total + x * 5 + Counter22
    total = total + x * 6 + Counter22
    total = total + x * 7 + Counter22
    Call Sub442_5(i) ' calls another
    total = total + x * 9 + Counter22
    total = total + x * 10 + Counter22
    total = total + x * 11 + Counter22
End Sub
