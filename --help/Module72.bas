Attribute VB_Name = "Module72"
Option Explicit
Declare Function GetTick72& Lib "kernel32" ()
Global Counter72 As Long
Global Const LIMIT72 = 100 ' upper bound
Private Sub Add72_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print91_13(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Address15_11(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Address316_34(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function AddItem72_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext490_37(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call LoadAll374_29(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call LoadAll247_12(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub Address72_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext165_26(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Load33_21(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Address110_0(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Sub72_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total449_11(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Address140_30(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Address180_38(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function Total72_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load78_12(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Print107_21(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Print449_39(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub SubTotal72_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub311_16(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Total73_39(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call FindNext97_34(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Load72_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address243_35(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Find139_27(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call AddItem167_38(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function LoadAll72_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find57_1(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Add9_3(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Address139_7(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub Print72_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load413_1(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call PrintLine192_9(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Load293_37(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub PrintLine72_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address354_32(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Total136_24(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call PrintLine397_8(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function Find72_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load410_16(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Load403_23(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call AddItem441_4(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub FindNext72_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine62_7(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Load397_29(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call LoadAll73_18(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Add72_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find23_35(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call LoadAll91_24(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Address88_34(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function AddItem72_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext358_13(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Address414_32(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Sub36_15(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub Address72_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext445_34(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call LoadAll317_2(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call SubTotal40_37(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Sub72_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine436_17(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call AddItem240_37(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Print53_15(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function Total72_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine374_7(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Address5_21(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Sub482_37(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub SubTotal72_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine43_38(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Print349_31(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call AddItem364_33(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Load72_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address79_31(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call PrintLine100_17(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call FindNext452_27(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function LoadAll72_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext428_15(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call SubTotal92_33(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call AddItem383_38(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub Print72_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll394_9(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call AddItem237_4(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Print185_27(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub PrintLine72_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load163_35(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call FindNext237_26(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call AddItem154_15(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function Find72_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext177_14(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Find433_33(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Address16_22(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub FindNext72_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find475_27(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call PrintLine492_21(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call AddItem8_5(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Add72_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add250_14(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call AddItem112_21(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Add55_5(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function AddItem72_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub141_30(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call FindNext299_36(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Print282_2(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub Address72_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address180_26(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call FindNext261_2(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Total77_35(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Sub72_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find470_8(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call LoadAll258_1(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Find277_9(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function Total72_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find464_2(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call FindNext259_16(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Find431_11(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub SubTotal72_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub172_35(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Address265_1(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Sub134_37(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Load72_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal463_22(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call PrintLine255_30(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call PrintLine320_37(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function LoadAll72_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine487_14(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Find224_2(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Print345_11(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub Print72_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load29_37(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call SubTotal263_18(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Total364_12(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub PrintLine72_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll346_33(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call PrintLine306_3(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Load224_34(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function Find72_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub373_2(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call LoadAll137_26(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Sub270_9(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub FindNext72_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext339_8(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call PrintLine456_9(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Total9_7(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Add72_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal204_29(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Total20_20(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Print199_13(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Public Function AddItem72_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print285_35(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Address395_39(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call FindNext302_33(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Function
Sub Address72_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem373_36(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Find28_30(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call Total208_24(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
Private Sub Sub72_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print385_31(i) ' calls another
    total = total + x * 1 + Counter72
    total = total + x * 2 + Counter72
    total = total + x * 3 + Counter72
    Call Load133_17(i) ' calls another
    total = total + x * 5 + Counter72
    total = total + x * 6 + Counter72
    total = total + x * 7 + Counter72
    Call FindNext99_8(i) ' calls another
    total = total + x * 9 + Counter72
    total = total + x * 10 + Counter72
    total = total + x * 11 + Counter72
End Sub
