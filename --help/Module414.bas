Attribute VB_Name = "Module414"
Option Explicit
Declare Function GetTick414& Lib "kernel32" ()
Global Counter414 As Long
Global Const LIMIT414 = 100 ' upper bound
Private Sub Load414_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll390_37(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Sub428_7(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Find464_2(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function LoadAll414_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal119_6(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call PrintLine320_1(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Address401_21(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub Print414_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem277_0(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call FindNext318_17(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Find487_39(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub PrintLine414_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address419_39(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Print407_21(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call FindNext127_16(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function Find414_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address468_14(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call FindNext156_35(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call AddItem39_10(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub FindNext414_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem452_5(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call FindNext117_38(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Address281_9(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub Add414_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem429_28(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call AddItem489_16(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Total308_20(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function AddItem414_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total78_34(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Load281_13(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call FindNext20_3(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub Address414_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal203_30(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Load435_15(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Find53_29(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub Sub414_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find452_2(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Add321_15(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Address77_21(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function Total414_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print33_11(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Find201_25(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call PrintLine295_14(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub SubTotal414_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem150_31(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call PrintLine357_12(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call PrintLine168_21(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub Load414_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem450_31(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Find113_17(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call FindNext135_8(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function LoadAll414_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub93_18(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call LoadAll377_2(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call PrintLine473_28(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub Print414_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext487_16(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call PrintLine387_18(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call LoadAll245_38(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub PrintLine414_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll398_29(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Find187_15(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Load87_27(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function Find414_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find242_8(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call LoadAll17_14(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call SubTotal135_2(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub FindNext414_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print300_32(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Add45_27(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call PrintLine387_18(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub Add414_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find236_14(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call AddItem9_28(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call LoadAll5_38(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function AddItem414_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address231_11(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Load408_6(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Load256_14(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub Address414_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub313_2(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call LoadAll197_2(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call FindNext124_31(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub Sub414_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine300_33(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call AddItem167_14(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call AddItem119_14(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function Total414_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub424_23(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Sub7_20(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call PrintLine494_7(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub SubTotal414_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext494_33(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call PrintLine269_28(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call AddItem341_32(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub Load414_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print191_21(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Add130_2(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call FindNext58_37(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function LoadAll414_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub336_15(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Address214_28(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Add281_7(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub Print414_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load178_8(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call AddItem348_25(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call FindNext414_17(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub PrintLine414_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print381_35(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Sub131_28(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call PrintLine343_38(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function Find414_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print488_24(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Total19_33(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Load344_34(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub FindNext414_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine276_33(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Total38_38(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Address255_35(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub Add414_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print218_18(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Add138_6(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call AddItem139_18(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function AddItem414_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal85_16(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Address466_4(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Load497_37(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub Address414_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem111_22(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call SubTotal162_35(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Sub301_38(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub Sub414_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load76_38(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call AddItem110_23(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call LoadAll374_5(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function Total414_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub201_30(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Sub242_37(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call FindNext178_25(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub SubTotal414_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address84_2(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Add300_36(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call PrintLine133_8(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub Load414_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub50_25(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Sub151_8(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call PrintLine337_32(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Public Function LoadAll414_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext308_15(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Print2_18(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call FindNext81_2(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Function
Sub Print414_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print303_17(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Find421_21(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call LoadAll222_1(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
Private Sub PrintLine414_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext224_15(i) ' calls another
    total = total + x * 1 + Counter414
    total = total + x * 2 + Counter414
    total = total + x * 3 + Counter414
    Call Load19_35(i) ' calls another
    total = total + x * 5 + Counter414
    total = total + x * 6 + Counter414
    total = total + x * 7 + Counter414
    Call Sub457_38(i) ' calls another
    total = total + x * 9 + Counter414
    total = total + x * 10 + Counter414
    total = total + x * 11 + Counter414
End Sub
