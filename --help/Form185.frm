VERSION 5.00
Begin VB.Form Form185
   Caption = "Form185"
   Icon = "Form185.frx":0000
End
Attribute VB_Name = "Form185"
Option Explicit
Declare Function GetTick185& Lib "kernel32" ()
Global Counter185 As Long
Global Const LIMIT185 = 100 ' upper bound
Dim mCount185 As Long, mName185$
Dim mGrid185(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load139_11(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call AddItem462_7(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Find7_15(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Load185_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub57_6(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Address389_9(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Sub411_0(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub LoadAll185_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll381_22(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal336_17(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call AddItem399_10(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Print185_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add82_2(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Total292_0(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Load193_29(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print392_36(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal250_7(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Address336_26(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub Find185_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub182_25(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Total27_37(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Find94_24(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub FindNext185_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address343_7(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Find2_20(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Address282_8(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Add185_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext106_1(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Sub47_16(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Find124_30(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load373_29(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Total231_13(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Total433_27(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Address185_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem450_7(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Load66_24(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call AddItem197_20(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Sub185_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll72_19(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Load460_38(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Sub441_6(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub Total185_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem210_19(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal49_4(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Address222_32(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext236_3(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Find378_4(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Load120_18(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Load185_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal97_16(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Load481_17(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call AddItem73_0(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub LoadAll185_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext423_8(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Address440_18(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call LoadAll312_7(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Print185_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext347_36(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Sub33_30(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Add128_28(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add390_30(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call AddItem418_39(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call PrintLine195_18(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub Find185_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load288_6(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal307_34(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call PrintLine431_22(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub FindNext185_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll21_10(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call LoadAll184_27(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call AddItem169_0(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Add185_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add207_9(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call FindNext387_8(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call PrintLine245_16(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find344_26(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call FindNext40_31(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call LoadAll48_7(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Address185_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total177_19(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Print366_2(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call PrintLine312_9(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Sub185_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub367_32(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call AddItem431_2(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call SubTotal494_3(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub Total185_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print41_27(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call AddItem151_6(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call AddItem443_38(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext53_30(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call FindNext428_3(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Find197_17(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Load185_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print152_24(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal295_10(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Address227_39(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub LoadAll185_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub417_30(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal190_31(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call LoadAll454_9(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Print185_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add211_5(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call FindNext408_11(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Total94_6(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext328_7(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Total302_38(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Print413_39(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub Find185_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total349_39(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Total65_23(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call PrintLine413_4(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub FindNext185_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address43_7(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Address258_20(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call LoadAll226_33(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Add185_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine144_33(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Total448_12(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Find477_1(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem492_37(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call PrintLine490_11(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call PrintLine316_5(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Address185_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll496_3(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal175_22(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call SubTotal481_16(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Sub185_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext241_22(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal257_12(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Load54_36(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub Total185_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem107_38(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal315_2(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call SubTotal157_28(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine140_1(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call AddItem384_1(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Total199_21(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Public Function Load185_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find262_36(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call Print450_2(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Sub1_38(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Function
Sub LoadAll185_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext225_38(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call SubTotal363_26(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call AddItem356_29(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
Private Sub Print185_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add214_2(i) ' calls another
    mCount185 = mCount185 + 1
    total = total + x * 2 + Counter185
    total = total + x * 3 + Counter185
    Call FindNext200_3(i) ' calls another
    mCount185 = mCount185 + 5
    total = total + x * 6 + Counter185
    total = total + x * 7 + Counter185
    Call Add334_26(i) ' calls another
    mCount185 = mCount185 + 9
    total = total + x * 10 + Counter185
    total = total + x * 11 + Counter185
End Sub
