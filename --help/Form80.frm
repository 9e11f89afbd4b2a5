VERSION 5.00
Begin VB.Form Form80
   Caption = "Form80"
   Icon = "Form80.frx":0000
End
Attribute VB_Name = "Form80"
Option Explicit
Declare Function GetTick80& Lib "kernel32" ()
Global Counter80 As Long
Global Const LIMIT80 = 100 ' upper bound
Dim mCount80 As Long, mName80$
Dim mGrid80(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine480_33(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Load128_22(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Print214_22(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function PrintLine80_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal278_15(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Address147_35(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call LoadAll9_34(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub Find80_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load368_34(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Find372_10(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Find390_4(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub FindNext80_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub23_28(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Total144_16(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Sub409_2(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add233_31(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Load68_34(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Find218_32(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub AddItem80_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address204_38(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call FindNext353_30(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Address102_32(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub Address80_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem488_5(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Add44_28(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Load178_32(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function Sub80_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext50_9(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Add143_1(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Load29_1(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll207_16(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call PrintLine148_5(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call FindNext171_32(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub SubTotal80_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub192_15(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Load108_6(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Total300_28(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function Load80_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub22_5(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Print366_2(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Load288_30(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub LoadAll80_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find475_27(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Print80_0(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call SubTotal398_15(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine31_2(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call LoadAll175_36(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call FindNext342_29(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function PrintLine80_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub175_8(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call SubTotal97_16(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Address230_24(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub Find80_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address456_26(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call LoadAll331_0(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call AddItem46_27(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub FindNext80_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal451_10(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Total459_37(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call PrintLine170_7(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print388_4(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Total352_36(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call FindNext352_19(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub AddItem80_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load390_0(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Total485_35(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call SubTotal413_24(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub Address80_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add465_27(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Print339_5(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call PrintLine111_18(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function Sub80_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print430_10(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Total457_27(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call AddItem126_7(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address202_28(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Print147_29(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call AddItem303_34(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub SubTotal80_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address205_1(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call AddItem473_32(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Find372_10(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function Load80_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print133_7(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call FindNext30_17(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Total473_11(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub LoadAll80_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal27_38(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Print464_36(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Find179_11(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine452_13(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call SubTotal404_9(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call AddItem259_18(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function PrintLine80_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext310_37(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call SubTotal444_29(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Address202_4(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub Find80_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub442_29(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Total170_26(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call FindNext197_30(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub FindNext80_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find400_18(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call SubTotal358_7(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Add419_37(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext110_33(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Sub317_34(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Load143_31(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub AddItem80_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load141_9(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Load237_21(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Address325_13(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub Address80_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print437_15(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Add82_38(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Address96_2(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function Sub80_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal160_25(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call SubTotal451_34(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Print497_3(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address146_12(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Load84_30(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Print218_30(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub SubTotal80_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find465_1(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Load400_2(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call SubTotal194_39(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function Load80_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal72_17(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Sub383_4(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Total319_21(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub LoadAll80_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub267_24(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Print342_14(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Address394_16(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal300_17(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Address240_14(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call Sub236_7(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Public Function PrintLine80_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll156_19(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call AddItem289_24(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call PrintLine429_12(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Function
Sub Find80_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem411_10(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call Sub97_2(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call FindNext320_15(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
Private Sub FindNext80_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address350_24(i) ' calls another
    mCount80 = mCount80 + 1
    total = total + x * 2 + Counter80
    total = total + x * 3 + Counter80
    Call AddItem13_24(i) ' calls another
    mCount80 = mCount80 + 5
    total = total + x * 6 + Counter80
    total = total + x * 7 + Counter80
    Call AddItem279_10(i) ' calls another
    mCount80 = mCount80 + 9
    total = total + x * 10 + Counter80
    total = total + x * 11 + Counter80
End Sub
