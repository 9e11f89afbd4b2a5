Attribute VB_Name = "Module3"
Option Explicit
Declare Function GetTick3& Lib "kernel32" ()
Global Counter3 As Long
Global Const LIMIT3 = 100 ' upper bound
Private Sub Sub3_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add297_39(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call FindNext490_13(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call SubTotal377_0(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function Total3_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add369_39(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call FindNext345_26(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Load125_25(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub SubTotal3_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address54_20(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call PrintLine349_8(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Address169_37(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Load3_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext394_1(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Total415_21(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call FindNext410_33(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function LoadAll3_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add189_3(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Add58_14(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Address385_37(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub Print3_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find12_34(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call SubTotal23_30(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call PrintLine453_36(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub PrintLine3_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address108_38(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call PrintLine487_2(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Load435_3(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function Find3_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find262_24(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call FindNext125_6(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Address290_0(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub FindNext3_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal340_37(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Address419_39(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Load310_20(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Add3_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load40_38(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Find184_18(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Add469_35(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function AddItem3_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total86_26(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call FindNext58_37(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Address74_12(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub Address3_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add145_23(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call LoadAll196_39(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call PrintLine271_14(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Sub3_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem22_27(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Load240_18(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call FindNext216_35(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function Total3_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add308_16(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Print237_35(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call AddItem14_35(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub SubTotal3_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem158_23(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Print452_36(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call LoadAll360_7(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Load3_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal318_35(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call PrintLine14_31(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call AddItem166_3(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function LoadAll3_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address5_21(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call FindNext249_2(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call LoadAll3_28(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub Print3_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext465_38(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Add282_30(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Find176_14(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub PrintLine3_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub448_35(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call FindNext308_39(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Load23_31(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function Find3_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print382_10(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call AddItem216_37(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call PrintLine417_12(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub FindNext3_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll18_1(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call AddItem89_8(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Print484_16(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Add3_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem382_15(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Sub422_1(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Print248_24(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function AddItem3_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add418_2(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call SubTotal212_21(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call AddItem311_26(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub Address3_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem342_19(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Load307_35(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Print153_23(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Sub3_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext143_12(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Print217_19(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Address348_14(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function Total3_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address386_36(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Total474_34(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Address61_37(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub SubTotal3_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext442_1(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call FindNext215_36(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call FindNext87_20(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Load3_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add154_26(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call PrintLine239_22(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call LoadAll133_18(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function LoadAll3_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal52_25(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call AddItem40_33(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call SubTotal107_6(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub Print3_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add491_1(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Find392_14(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call PrintLine405_36(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub PrintLine3_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine211_26(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Print317_15(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call LoadAll360_7(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function Find3_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll392_23(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call FindNext30_29(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Find325_33(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub FindNext3_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem448_9(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call LoadAll218_5(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call SubTotal446_3(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Add3_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem470_11(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call PrintLine320_13(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Total195_25(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function AddItem3_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total470_26(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Address62_36(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Load443_19(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub Address3_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem248_17(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Total8_32(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Find47_35(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Sub3_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address317_21(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call SubTotal333_8(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Find44_14(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Public Function Total3_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load264_6(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call LoadAll294_25(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Print460_28(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Function
Sub SubTotal3_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find493_21(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call Find200_38(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call LoadAll391_12(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
Private Sub Load3_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address113_33(i) ' calls another
    total = total + x * 1 + Counter3
    total = total + x * 2 + Counter3
    total = total + x * 3 + Counter3
    Call PrintLine78_27(i) ' calls another
    total = total + x * 5 + Counter3
    total = total + x * 6 + Counter3
    total = total + x * 7 + Counter3
    Call Sub64_11(i) ' calls another
    total = total + x * 9 + Counter3
    total = total + x * 10 + Counter3
    total = total + x * 11 + Counter3
End Sub
