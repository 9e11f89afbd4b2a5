Attribute VB_Name = "Module108"
Option Explicit
Declare Function GetTick108& Lib "kernel32" ()
Global Counter108 As Long
Global Const LIMIT108 = 100 ' upper bound
Private Sub Add108_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine118_23(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Load168_30(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Sub53_22(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function AddItem108_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext166_1(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Load112_14(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Sub125_34(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub Address108_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal246_35(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Address321_17(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Print91_37(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Sub108_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem464_17(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Load487_11(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Address418_4(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function Total108_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add430_14(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call SubTotal415_10(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Print392_36(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub SubTotal108_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine302_7(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Sub69_6(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call LoadAll408_19(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Load108_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem357_16(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Sub240_15(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call FindNext498_17(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function LoadAll108_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total9_31(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Total301_27(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Find197_5(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub Print108_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find356_38(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call PrintLine244_17(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Sub429_6(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub PrintLine108_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll273_34(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call SubTotal382_19(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Address218_24(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function Find108_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem1_24(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call SubTotal334_7(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call LoadAll287_32(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub FindNext108_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll364_15(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call PrintLine308_1(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call SubTotal183_26(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Add108_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find67_3(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Sub400_11(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call PrintLine223_2(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function AddItem108_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine418_11(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Load174_24(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call PrintLine88_17(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub Address108_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext425_18(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Sub341_34(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Add145_35(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Sub108_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine157_8(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call FindNext369_14(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call SubTotal424_25(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function Total108_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext474_5(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call FindNext429_14(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call LoadAll425_14(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub SubTotal108_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext138_5(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Find444_22(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call SubTotal49_16(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Load108_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total434_14(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Total143_29(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call FindNext47_36(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function LoadAll108_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine246_39(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call AddItem273_4(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Load458_4(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub Print108_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll127_0(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Total76_24(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Total391_21(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub PrintLine108_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal371_18(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Print35_21(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call SubTotal31_10(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function Find108_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll119_20(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Address9_5(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Load419_31(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub FindNext108_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext294_17(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call PrintLine156_9(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call SubTotal192_29(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Add108_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find98_8(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call LoadAll436_15(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Address176_18(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function AddItem108_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add66_6(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Print16_16(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call SubTotal207_38(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub Address108_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print23_33(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Find224_14(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call LoadAll254_5(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Sub108_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine467_34(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Find37_33(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call AddItem155_26(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function Total108_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print330_14(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Address174_8(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call SubTotal468_17(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub SubTotal108_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub140_31(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Find465_25(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call FindNext470_21(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Load108_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal159_14(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Load243_3(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call SubTotal360_29(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function LoadAll108_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem69_4(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call PrintLine474_3(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call PrintLine57_12(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub Print108_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address154_4(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Load455_31(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Print289_7(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub PrintLine108_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add189_15(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Total304_24(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call SubTotal50_15(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function Find108_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext363_32(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call AddItem420_37(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Find425_5(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub FindNext108_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add23_13(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Sub304_11(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Add217_35(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Add108_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem1_0(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Find94_24(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Add455_1(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Public Function AddItem108_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub265_14(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Sub405_18(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Add274_38(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Function
Sub Address108_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address29_33(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call Add243_21(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Add165_3(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
Private Sub Sub108_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add330_30(i) ' calls another
    total = total + x * 1 + Counter108
    total = total + x * 2 + Counter108
    total = total + x * 3 + Counter108
    Call PrintLine191_34(i) ' calls another
    total = total + x * 5 + Counter108
    total = total + x * 6 + Counter108
    total = total + x * 7 + Counter108
    Call Address436_22(i) ' calls another
    total = total + x * 9 + Counter108
    total = total + x * 10 + Counter108
    total = total + x * 11 + Counter108
End Sub
