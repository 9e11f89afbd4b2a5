Attribute VB_Name = "Module2"
Option Explicit
Declare Function GetTick2& Lib "kernel32" ()
Global Counter2 As Long
Global Const LIMIT2 = 100 ' upper bound
Private Sub Address2_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load308_34(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call PrintLine44_1(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Add92_16(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Sub2_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add379_5(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Sub183_36(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Total323_5(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub Total2_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print37_19(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Sub478_17(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call AddItem303_10(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub SubTotal2_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add239_37(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call SubTotal494_15(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call SubTotal74_15(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Load2_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine165_12(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Sub54_21(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Sub440_31(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub LoadAll2_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine30_27(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call AddItem334_27(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Find77_5(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub Print2_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine202_35(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call PrintLine494_7(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Total393_7(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function PrintLine2_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine359_34(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Add121_11(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call AddItem443_2(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub Find2_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine312_33(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call FindNext236_15(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Total88_0(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub FindNext2_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub454_29(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call SubTotal247_34(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call SubTotal445_28(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Add2_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub462_9(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Print93_23(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call FindNext71_12(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub AddItem2_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add450_18(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call PrintLine169_32(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Sub3_36(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub Address2_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print168_32(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call LoadAll132_7(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Sub24_3(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Sub2_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub376_23(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Total194_38(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Address382_16(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub Total2_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address428_18(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Print401_3(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Add68_16(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub SubTotal2_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add147_33(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Sub138_33(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Sub112_11(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Load2_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext182_9(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Address6_32(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Address157_37(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub LoadAll2_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load482_16(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call AddItem43_6(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Load272_22(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub Print2_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print152_0(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call PrintLine125_4(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Print261_23(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function PrintLine2_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll246_25(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Find239_11(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Find345_25(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub Find2_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address326_0(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call AddItem147_22(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call FindNext378_17(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub FindNext2_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll440_35(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call FindNext346_25(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call SubTotal318_35(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Add2_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal102_35(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call LoadAll469_6(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call LoadAll401_26(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub AddItem2_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal384_17(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Find261_13(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Address94_28(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub Address2_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total344_20(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call AddItem463_30(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call SubTotal25_28(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Sub2_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext193_22(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call SubTotal101_12(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call FindNext121_22(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub Total2_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load24_30(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Find341_17(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Total487_9(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub SubTotal2_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine125_28(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call FindNext424_19(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Load448_26(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Load2_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load235_11(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Total267_1(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Print29_39(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub LoadAll2_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext313_10(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Address428_6(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call FindNext443_36(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub Print2_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address479_3(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Load268_14(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Load163_35(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function PrintLine2_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext238_37(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call SubTotal182_15(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call FindNext14_9(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub Find2_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add179_37(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Add262_38(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call PrintLine134_31(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub FindNext2_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext296_27(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call AddItem23_2(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Find158_32(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Add2_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address43_31(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Address404_30(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call SubTotal441_8(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub AddItem2_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address318_32(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call FindNext151_16(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call FindNext317_30(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub Address2_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal272_9(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call AddItem193_12(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Load370_32(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Public Function Sub2_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll284_23(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call Sub447_12(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Address463_7(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Function
Sub Total2_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem4_33(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call SubTotal134_15(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call Total370_6(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
Private Sub SubTotal2_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine483_6(i) ' calls another
    total = total + x * 1 + Counter2
    total = total + x * 2 + Counter2
    total = total + x * 3 + Counter2
    Call AddItem488_17(i) ' calls another
    total = total + x * 5 + Counter2
    total = total + x * 6 + Counter2
    total = total + x * 7 + Counter2
    Call AddItem419_26(i) ' calls another
    total = total + x * 9 + Counter2
    total = total + x * 10 + Counter2
    total = total + x * 11 + Counter2
End Sub
