Attribute VB_Name = "Module399"
Option Explicit
Declare Function GetTick399& Lib "kernel32" ()
Global Counter399 As Long
Global Const LIMIT399 = 100 ' upper bound
Private Sub Sub399_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine382_23(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Load19_11(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call SubTotal451_34(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function Total399_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print362_18(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call PrintLine248_1(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call FindNext359_24(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub SubTotal399_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext176_39(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Total128_8(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Add442_14(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Load399_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem359_26(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Load18_24(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Address229_1(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function LoadAll399_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load306_36(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Total101_23(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call PrintLine271_26(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub Print399_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext185_6(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call FindNext378_5(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call LoadAll417_22(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub PrintLine399_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address450_32(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call FindNext141_2(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call AddItem463_30(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function Find399_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total140_32(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call SubTotal367_34(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call AddItem277_36(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub FindNext399_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine469_20(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Add61_11(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Print165_11(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Add399_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add307_29(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Print257_3(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call SubTotal422_15(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function AddItem399_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print156_32(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Print281_39(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Print92_36(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub Address399_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub192_27(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Load80_10(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call LoadAll248_11(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Sub399_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll288_31(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Address244_10(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call PrintLine222_27(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function Total399_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll445_30(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Total470_2(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Print425_27(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub SubTotal399_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find433_33(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Load91_11(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call FindNext0_35(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Load399_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub426_9(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Load355_23(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Find76_30(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function LoadAll399_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal494_15(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call SubTotal127_22(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call LoadAll197_2(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub Print399_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal89_0(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call FindNext400_19(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call SubTotal9_8(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub PrintLine399_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print170_6(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Total243_13(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call AddItem201_4(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function Find399_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add334_2(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Address217_1(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call SubTotal438_35(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub FindNext399_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem96_1(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Add334_26(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call SubTotal447_14(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Add399_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print451_1(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Address470_24(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call SubTotal446_15(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function AddItem399_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find110_20(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Address454_4(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call FindNext400_31(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub Address399_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total391_9(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call SubTotal79_22(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Add65_31(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Sub399_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal49_16(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call LoadAll126_1(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Add136_32(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function Total399_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal434_15(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call FindNext240_11(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Address14_24(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub SubTotal399_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine489_36(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Load206_4(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Total424_24(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Load399_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal131_6(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Address348_26(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Add321_15(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function LoadAll399_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine77_4(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Print486_2(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Load262_20(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub Print399_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext276_35(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call PrintLine152_37(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Print332_36(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub PrintLine399_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add241_11(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Find5_5(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Load264_6(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function Find399_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total242_26(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call LoadAll437_26(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call FindNext317_18(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub FindNext399_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub229_38(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call AddItem398_35(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Print483_17(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Add399_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub481_38(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Find47_11(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Load172_38(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function AddItem399_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find162_4(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call AddItem204_1(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call SubTotal210_35(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub Address399_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine482_7(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call SubTotal116_33(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Print380_12(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Sub399_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll389_2(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Address126_32(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Total90_22(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Public Function Total399_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine273_24(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call AddItem80_5(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call LoadAll166_21(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Function
Sub SubTotal399_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load495_15(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call Address95_39(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call SubTotal32_21(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
Private Sub Load399_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal269_0(i) ' calls another
    total = total + x * 1 + Counter399
    total = total + x * 2 + Counter399
    total = total + x * 3 + Counter399
    Call PrintLine409_32(i) ' calls another
    total = total + x * 5 + Counter399
    total = total + x * 6 + Counter399
    total = total + x * 7 + Counter399
    Call Find32_14(i) ' calls another
    total = total + x * 9 + Counter399
    total = total + x * 10 + Counter399
    total = total + x * 11 + Counter399
End Sub
