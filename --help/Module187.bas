Attribute VB_Name = "Module187"
Option Explicit
Declare Function GetTick187& Lib "kernel32" ()
Global Counter187 As Long
Global Const LIMIT187 = 100 ' upper bound
Private Sub LoadAll187_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem400_9(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call PrintLine283_26(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call LoadAll149_26(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function Print187_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address126_20(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Total319_21(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call PrintLine166_11(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub PrintLine187_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem469_36(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Print66_14(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call FindNext357_2(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub Find187_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll57_34(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Print5_3(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Print423_29(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function FindNext187_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total485_11(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call LoadAll474_1(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call PrintLine220_29(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub Add187_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find243_19(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call PrintLine300_9(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Print271_25(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub AddItem187_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal485_36(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Address425_9(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Load290_4(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function Address187_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find383_11(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call SubTotal350_3(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Print463_37(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub Sub187_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address339_23(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call PrintLine204_21(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call LoadAll38_29(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub Total187_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub336_15(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call LoadAll314_29(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Address61_37(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function SubTotal187_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find136_6(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call PrintLine33_0(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Add292_8(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub Load187_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load29_13(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Print355_1(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call SubTotal363_14(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub LoadAll187_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address293_21(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Address337_25(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call SubTotal436_37(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function Print187_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem433_12(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Total340_36(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Load357_21(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub PrintLine187_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find124_6(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call LoadAll134_17(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Total251_29(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub Find187_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub110_1(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Print14_6(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call PrintLine352_17(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function FindNext187_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll486_1(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Print350_18(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Add104_16(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub Add187_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find251_35(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call LoadAll12_31(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Total496_36(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub AddItem187_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal95_18(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Find93_1(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Load421_29(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function Address187_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine310_11(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Print456_8(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call FindNext396_23(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub Sub187_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load83_31(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Sub229_14(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Sub207_0(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub Total187_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine91_26(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Find284_14(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call SubTotal3_14(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function SubTotal187_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find195_19(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call SubTotal305_12(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Total122_14(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub Load187_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print314_18(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Load187_35(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Find294_16(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub LoadAll187_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll335_20(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Address206_0(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Address138_8(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function Print187_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext333_14(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Add374_10(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call SubTotal2_15(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub PrintLine187_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal341_24(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Find129_25(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Find19_15(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub Find187_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub398_37(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Add12_36(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Load140_34(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function FindNext187_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add269_19(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call AddItem345_4(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Find2_20(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub Add187_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add57_27(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call SubTotal270_35(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Load244_38(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub AddItem187_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address74_12(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Total265_27(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call SubTotal100_1(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function Address187_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll453_22(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Total397_15(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call LoadAll472_27(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub Sub187_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext213_26(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Address54_32(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call FindNext152_39(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub Total187_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load53_1(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call SubTotal149_0(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call FindNext17_18(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function SubTotal187_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add212_4(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call FindNext396_11(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call AddItem156_25(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub Load187_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll409_30(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Total77_23(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Address117_17(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub LoadAll187_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total55_21(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Load413_1(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Print130_34(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Public Function Print187_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load297_9(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Sub201_18(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call PrintLine441_24(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Function
Sub PrintLine187_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print415_1(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Address269_21(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call Sub397_14(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
Private Sub Find187_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add216_36(i) ' calls another
    total = total + x * 1 + Counter187
    total = total + x * 2 + Counter187
    total = total + x * 3 + Counter187
    Call Total481_39(i) ' calls another
    total = total + x * 5 + Counter187
    total = total + x * 6 + Counter187
    total = total + x * 7 + Counter187
    Call AddItem178_15(i) ' calls another
    total = total + x * 9 + Counter187
    total = total + x * 10 + Counter187
    total = total + x * 11 + Counter187
End Sub
