Attribute VB_Name = "Module294"
Option Explicit
Declare Function GetTick294& Lib "kernel32" ()
Global Counter294 As Long
Global Const LIMIT294 = 100 ' upper bound
Private Sub Load294_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address482_0(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Address29_9(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Add498_18(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function LoadAll294_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add455_13(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Print130_10(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Address227_39(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub Print294_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add256_32(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Load197_1(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call SubTotal400_1(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub PrintLine294_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print41_27(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Sub491_16(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call LoadAll395_32(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function Find294_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub268_23(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Print421_7(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call PrintLine460_29(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub FindNext294_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find295_15(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Find224_26(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call LoadAll128_23(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub Add294_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address498_8(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Sub192_39(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Add300_24(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function AddItem294_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll428_23(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Total161_35(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Find224_26(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub Address294_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address352_22(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call SubTotal460_1(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call LoadAll417_34(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub Sub294_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal124_37(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Address102_32(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call SubTotal347_18(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function Total294_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total332_32(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call SubTotal44_9(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Find414_4(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub SubTotal294_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext211_4(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Sub343_8(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Find345_1(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub Load294_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find464_26(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call PrintLine413_28(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call PrintLine45_12(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function LoadAll294_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext15_8(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call FindNext79_16(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Find228_10(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub Print294_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print254_18(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Address232_10(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call AddItem190_15(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub PrintLine294_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address240_14(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call LoadAll251_32(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call AddItem495_22(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function Find294_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal0_29(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call SubTotal189_20(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Sub483_36(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub FindNext294_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add47_25(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call FindNext118_13(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Add262_26(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub Add294_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll222_37(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Address60_2(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Sub376_35(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function AddItem294_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print27_17(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Print494_6(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Print456_8(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub Address294_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find429_1(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call LoadAll285_22(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Sub456_15(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub Sub294_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal343_34(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Sub58_5(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Total299_29(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function Total294_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print98_18(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call AddItem265_0(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Add162_30(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub SubTotal294_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total335_5(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call PrintLine405_24(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Print332_36(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub Load294_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address360_26(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call FindNext53_6(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call PrintLine357_36(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function LoadAll294_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext344_27(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Sub6_21(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call AddItem47_38(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub Print294_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find436_18(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Sub287_4(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call PrintLine383_10(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub PrintLine294_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub165_30(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call LoadAll7_24(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call PrintLine57_12(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function Find294_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print270_38(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call SubTotal171_26(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call FindNext380_3(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub FindNext294_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load92_10(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call LoadAll362_17(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Find401_29(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub Add294_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem364_21(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call SubTotal217_28(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call PrintLine62_19(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function AddItem294_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load165_33(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Find295_15(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call SubTotal29_24(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub Address294_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll301_18(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call PrintLine353_16(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call SubTotal294_35(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub Sub294_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal27_38(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Find140_14(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Sub248_31(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function Total294_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total339_13(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Total43_9(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Total419_17(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub SubTotal294_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine355_38(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Find425_29(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Print298_22(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub Load294_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub315_36(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Add78_30(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call PrintLine389_16(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Public Function LoadAll294_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address5_33(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Address122_36(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call Print237_35(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Function
Sub Print294_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem364_21(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call Address72_38(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call AddItem133_24(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
Private Sub PrintLine294_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext174_29(i) ' calls another
    total = total + x * 1 + Counter294
    total = total + x * 2 + Counter294
    total = total + x * 3 + Counter294
    Call LoadAll196_39(i) ' calls another
    total = total + x * 5 + Counter294
    total = total + x * 6 + Counter294
    total = total + x * 7 + Counter294
    Call FindNext30_29(i) ' calls another
    total = total + x * 9 + Counter294
    total = total + x * 10 + Counter294
    total = total + x * 11 + Counter294
End Sub
