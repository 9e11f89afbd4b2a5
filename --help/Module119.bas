Attribute VB_Name = "Module119"
Option Explicit
Declare Function GetTick119& Lib "kernel32" ()
Global Counter119 As Long
Global Const LIMIT119 = 100 ' upper bound
Private Sub FindNext119_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll136_3(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call PrintLine278_31(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Find44_14(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Add119_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal113_24(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Add131_25(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Print295_13(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub AddItem119_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll208_3(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call AddItem102_31(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Load366_24(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub Address119_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print18_2(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Address480_38(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call AddItem97_0(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Sub119_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll91_0(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call PrintLine233_4(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Print127_1(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub Total119_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext414_17(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call FindNext25_10(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call LoadAll295_0(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub SubTotal119_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add483_33(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call FindNext42_17(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Address273_29(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Load119_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem120_1(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call LoadAll482_29(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Load148_14(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub LoadAll119_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem411_34(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call FindNext235_16(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Find63_19(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub Print119_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find21_25(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call SubTotal462_11(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Address342_20(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function PrintLine119_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print377_39(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call PrintLine157_20(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call FindNext136_7(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub Find119_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem56_5(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Total352_24(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call AddItem90_7(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub FindNext119_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address445_13(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Load232_26(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call LoadAll206_17(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Add119_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load10_8(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Add13_11(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Find346_0(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub AddItem119_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add496_32(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call AddItem63_34(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Print252_20(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub Address119_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub71_28(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Load170_16(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Load191_7(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Sub119_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print329_27(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call FindNext260_27(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Sub419_4(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub Total119_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total25_15(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call SubTotal497_36(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Print133_31(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub SubTotal119_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem101_8(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call FindNext161_18(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Find186_16(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Load119_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add200_28(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call FindNext79_16(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call LoadAll36_7(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub LoadAll119_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add215_1(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Total277_27(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call FindNext137_30(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub Print119_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total424_12(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Find361_33(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Address34_16(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function PrintLine119_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext171_8(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call LoadAll119_32(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Load129_21(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub Find119_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub13_26(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Find427_15(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call PrintLine245_16(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub FindNext119_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub460_35(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Load41_37(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call SubTotal135_38(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Add119_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext270_29(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Total324_4(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Add418_26(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub AddItem119_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address245_33(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Add154_38(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Find331_15(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub Address119_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add377_7(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Sub58_29(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call PrintLine274_11(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Sub119_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem331_18(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Total481_39(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call SubTotal20_33(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub Total119_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add427_29(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Add303_9(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call SubTotal334_7(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub SubTotal119_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address329_21(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call AddItem129_4(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call SubTotal360_17(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Load119_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load471_15(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call SubTotal429_8(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call FindNext452_15(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub LoadAll119_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext39_32(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Add139_5(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Sub331_8(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub Print119_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem265_12(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Sub128_19(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call AddItem432_13(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function PrintLine119_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem285_16(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call AddItem200_17(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Sub326_1(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub Find119_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add305_7(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call SubTotal407_18(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Sub483_24(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub FindNext119_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total22_18(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call LoadAll492_7(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call PrintLine369_12(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Public Function Add119_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total474_22(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call LoadAll70_9(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Print440_12(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Function
Sub AddItem119_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine157_8(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call Add242_10(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Add169_23(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
Private Sub Address119_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll390_1(i) ' calls another
    total = total + x * 1 + Counter119
    total = total + x * 2 + Counter119
    total = total + x * 3 + Counter119
    Call LoadAll371_32(i) ' calls another
    total = total + x * 5 + Counter119
    total = total + x * 6 + Counter119
    total = total + x * 7 + Counter119
    Call Sub372_39(i) ' calls another
    total = total + x * 9 + Counter119
    total = total + x * 10 + Counter119
    total = total + x * 11 + Counter119
End Sub
