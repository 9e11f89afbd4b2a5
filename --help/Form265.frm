VERSION 5.00
Begin VB.Form Form265
   Caption = "Form265"
   Icon = "Form265.frx":0000
End
Attribute VB_Name = "Form265"
Option Explicit
Declare Function GetTick265& Lib "kernel32" ()
Global Counter265 As Long
Global Const LIMIT265 = 100 ' upper bound
Dim mCount265 As Long, mName265$
Dim mGrid265(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub371_28(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Load147_27(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Sub398_25(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Address265_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal292_37(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Add184_20(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Total30_34(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Sub265_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll351_4(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Total163_9(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Total47_17(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Total265_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll295_24(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call PrintLine247_2(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Load444_30(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find347_11(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Load43_11(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call FindNext335_24(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Load265_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub222_9(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call AddItem398_11(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Load178_32(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub LoadAll265_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add189_39(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Total454_6(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Print23_21(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Print265_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal136_25(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call PrintLine281_16(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Address46_4(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine183_6(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Sub22_17(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Sub269_10(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Find265_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll170_5(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Sub413_10(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call PrintLine224_1(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function FindNext265_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find200_38(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Load270_24(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Add313_35(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Add265_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add186_18(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call SubTotal449_0(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call FindNext196_19(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal351_38(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call LoadAll18_37(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call SubTotal437_36(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Address265_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total360_28(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Add239_13(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call PrintLine150_39(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Sub265_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem330_7(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Address411_23(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Print398_18(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Total265_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal13_28(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call LoadAll449_14(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Load107_7(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load365_25(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call LoadAll347_32(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call PrintLine497_16(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Load265_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add350_10(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call FindNext489_2(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Sub253_26(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub LoadAll265_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext10_13(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call PrintLine44_25(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call PrintLine457_8(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Print265_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal392_33(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Find181_9(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call AddItem87_34(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find194_32(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Sub499_20(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Sub227_28(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Find265_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find83_23(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call SubTotal320_21(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call LoadAll63_4(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function FindNext265_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll336_19(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Address14_12(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Add325_11(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Add265_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal384_29(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call AddItem403_18(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Print395_9(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load183_15(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Sub148_35(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call PrintLine451_26(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Address265_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find45_1(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call AddItem45_16(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call SubTotal434_15(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Sub265_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll253_30(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call AddItem154_15(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Find157_21(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Total265_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub253_2(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Sub193_38(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Find32_2(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add109_11(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Print183_17(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Load243_3(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Load265_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print55_13(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Find467_35(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Find412_30(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub LoadAll265_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal278_27(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Find92_2(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call FindNext422_21(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Print265_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address320_18(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Address365_33(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call SubTotal232_37(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal326_3(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call FindNext345_14(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call LoadAll315_16(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Find265_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext18_17(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Sub101_10(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Sub24_3(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function FindNext265_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total341_11(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Sub463_20(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Add359_25(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Add265_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add372_24(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Total267_1(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call SubTotal428_9(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total451_21(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Add496_8(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Total9_31(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Public Function Address265_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address139_31(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Find145_9(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call AddItem251_38(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Function
Sub Sub265_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine156_33(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call FindNext195_32(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call PrintLine316_29(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
Private Sub Total265_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext310_1(i) ' calls another
    mCount265 = mCount265 + 1
    total = total + x * 2 + Counter265
    total = total + x * 3 + Counter265
    Call Add325_35(i) ' calls another
    mCount265 = mCount265 + 5
    total = total + x * 6 + Counter265
    total = total + x * 7 + Counter265
    Call Address3_35(i) ' calls another
    mCount265 = mCount265 + 9
    total = total + x * 10 + Counter265
    total = total + x * 11 + Counter265
End Sub
