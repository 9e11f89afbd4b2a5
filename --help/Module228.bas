Attribute VB_Name = "Module228"
Option Explicit
Declare Function GetTick228& Lib "kernel32" ()
Global Counter228 As Long
Global Const LIMIT228 = 100 ' upper bound
Private Sub Add228_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub141_6(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call PrintLine220_29(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Load31_11(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function AddItem228_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext116_39(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Add401_31(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Address85_25(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub Address228_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total301_15(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call SubTotal408_17(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Add280_20(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Sub228_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add222_18(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Print152_24(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call PrintLine42_27(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function Total228_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print444_8(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Sub362_25(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Add87_9(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub SubTotal228_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total0_16(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call SubTotal390_23(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Address160_34(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Load228_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext282_29(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call FindNext86_33(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call AddItem263_26(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function LoadAll228_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext201_2(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call LoadAll147_28(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Add483_9(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub Print228_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll242_17(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call FindNext451_4(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Load58_20(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub PrintLine228_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal306_35(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Add331_29(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call SubTotal213_8(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function Find228_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine154_11(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Print190_10(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call FindNext331_28(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub FindNext228_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem473_20(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Find273_37(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Add352_32(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Add228_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add53_31(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Add165_27(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Total328_24(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function AddItem228_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load207_3(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call LoadAll439_0(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Sub286_5(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub Address228_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print329_15(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call PrintLine484_29(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Sub369_18(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Sub228_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load29_25(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call FindNext193_22(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Add28_32(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function Total228_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find401_29(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call PrintLine397_32(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call FindNext56_3(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub SubTotal228_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find240_22(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Address384_26(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Add387_9(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Load228_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address398_12(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call FindNext41_6(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Sub82_5(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function LoadAll228_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address364_34(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Load111_27(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Load321_33(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub Print228_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find465_13(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Sub463_20(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Find274_36(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub PrintLine228_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load96_18(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Print287_9(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call PrintLine412_5(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function Find228_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext211_28(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Sub269_22(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Load369_9(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub FindNext228_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext273_26(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call LoadAll320_35(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call LoadAll371_20(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Add228_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll198_13(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call FindNext299_24(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Total100_0(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function AddItem228_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add471_33(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Address155_39(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call SubTotal240_5(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub Address228_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine378_15(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Print140_0(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Find61_9(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Sub228_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll449_26(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Address487_31(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Total122_2(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function Total228_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total318_34(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Add418_38(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Load287_19(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub SubTotal228_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext397_22(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call AddItem445_12(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call AddItem102_31(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Load228_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address300_26(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Total323_17(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call PrintLine20_37(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function LoadAll228_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load144_6(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Sub382_5(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Load302_16(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub Print228_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total473_35(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call SubTotal477_20(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call PrintLine177_12(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub PrintLine228_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext342_29(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call LoadAll413_38(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Address203_39(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function Find228_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub228_15(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Sub333_30(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Address126_32(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub FindNext228_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address333_5(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Add383_25(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Load110_16(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Add228_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load90_36(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call FindNext442_37(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Find390_28(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Public Function AddItem228_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find458_8(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Add297_39(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call FindNext255_20(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Function
Sub Address228_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total269_11(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call FindNext226_1(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Address428_6(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
Private Sub Sub228_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address213_17(i) ' calls another
    total = total + x * 1 + Counter228
    total = total + x * 2 + Counter228
    total = total + x * 3 + Counter228
    Call Address277_1(i) ' calls another
    total = total + x * 5 + Counter228
    total = total + x * 6 + Counter228
    total = total + x * 7 + Counter228
    Call Total152_20(i) ' calls another
    total = total + x * 9 + Counter228
    total = total + x * 10 + Counter228
    total = total + x * 11 + Counter228
End Sub
