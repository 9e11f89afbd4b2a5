VERSION 5.00
Begin VB.Form Form480
   Caption = "Form480"
   Icon = "Form480.frx":0000
End
Attribute VB_Name = "Form480"
Option Explicit
Declare Function GetTick480& Lib "kernel32" ()
Global Counter480 As Long
Global Const LIMIT480 = 100 ' upper bound
Dim mCount480 As Long, mName480$
Dim mGrid480(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll188_35(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call LoadAll362_5(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call FindNext268_19(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function AddItem480_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find264_10(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Print401_39(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Address114_32(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub Address480_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add417_27(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Add310_38(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call SubTotal82_31(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Sub480_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem173_32(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Print172_16(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Load243_3(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext49_22(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call PrintLine479_34(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call LoadAll154_33(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub SubTotal480_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load476_34(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Sub356_31(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call PrintLine13_8(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Load480_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem221_32(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call AddItem410_11(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call AddItem430_15(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function LoadAll480_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal223_22(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Find348_22(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Add209_19(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem459_34(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Total61_27(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Sub206_25(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub PrintLine480_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine151_14(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call AddItem104_29(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Load208_2(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function Find480_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal271_10(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call AddItem160_21(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call FindNext1_10(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub FindNext480_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem118_39(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Address375_23(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Add182_34(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext138_5(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Total199_9(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call AddItem12_37(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function AddItem480_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll261_22(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Load6_12(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call PrintLine418_35(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub Address480_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub204_3(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Find39_7(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Total94_30(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Sub480_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find216_10(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call PrintLine450_27(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call LoadAll372_19(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print397_19(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Sub135_24(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Address375_11(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub SubTotal480_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print209_3(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call LoadAll265_30(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Print214_10(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Load480_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find497_17(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Sub12_39(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Load222_0(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function LoadAll480_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add196_20(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Add246_18(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call AddItem158_11(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load192_18(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Address302_24(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Print261_35(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub PrintLine480_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total210_22(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call PrintLine95_34(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call FindNext468_35(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function Find480_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total429_19(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Total428_20(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Print350_18(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub FindNext480_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load20_22(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call LoadAll232_27(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Print357_23(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub414_33(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call AddItem131_14(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Find205_33(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function AddItem480_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub397_2(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Address106_28(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call FindNext86_21(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub Address480_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load128_10(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Find288_22(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call PrintLine124_5(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Sub480_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address302_0(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Load471_15(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Load476_34(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub144_15(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call FindNext384_11(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Address277_25(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub SubTotal480_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal441_8(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Load301_5(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call AddItem343_18(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Load480_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load194_16(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call LoadAll115_36(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call FindNext243_8(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function LoadAll480_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext120_23(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Find131_35(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Sub90_33(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load458_4(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Print150_38(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Add492_36(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub PrintLine480_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address77_33(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Sub33_18(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call PrintLine101_4(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function Find480_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find428_14(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call AddItem380_5(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call PrintLine210_27(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub FindNext480_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal411_38(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call SubTotal375_14(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Total337_39(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total342_10(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Add95_37(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Sub455_16(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Public Function AddItem480_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total27_25(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call FindNext326_33(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call LoadAll455_32(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Function
Sub Address480_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total47_5(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Load9_33(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Add484_20(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
Private Sub Sub480_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext353_30(i) ' calls another
    mCount480 = mCount480 + 1
    total = total + x * 2 + Counter480
    total = total + x * 3 + Counter480
    Call Address47_15(i) ' calls another
    mCount480 = mCount480 + 5
    total = total + x * 6 + Counter480
    total = total + x * 7 + Counter480
    Call Total433_3(i) ' calls another
    mCount480 = mCount480 + 9
    total = total + x * 10 + Counter480
    total = total + x * 11 + Counter480
End Sub
