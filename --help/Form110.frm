VERSION 5.00
Begin VB.Form Form110
   Caption = "Form110"
   Icon = "Form110.frx":0000
End
Attribute VB_Name = "Form110"
Option Explicit
Declare Function GetTick110& Lib "kernel32" ()
Global Counter110 As Long
Global Const LIMIT110 = 100 ' upper bound
Dim mCount110 As Long, mName110$
Dim mGrid110(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find406_12(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Total408_28(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Address192_38(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Sub110_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext137_18(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call SubTotal14_3(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call AddItem498_19(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub Total110_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add347_1(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call PrintLine8_37(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Print273_23(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub SubTotal110_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal147_38(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call AddItem445_24(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call SubTotal221_12(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll253_30(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Print267_29(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Find118_0(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub LoadAll110_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll215_32(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Find179_11(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call SubTotal130_7(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub Print110_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total204_4(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call LoadAll476_11(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Load461_25(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function PrintLine110_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal221_12(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call SubTotal309_32(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Address340_22(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub135_36(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call SubTotal10_19(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call SubTotal139_10(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub FindNext110_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem8_5(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Add382_26(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Sub40_23(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Add110_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add476_28(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Sub77_22(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call LoadAll343_12(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub AddItem110_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find444_10(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Add5_19(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call FindNext397_34(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add262_2(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call FindNext458_33(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Load178_8(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Sub110_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub497_34(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Sub146_13(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Sub310_5(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub Total110_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load424_38(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Load440_34(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call LoadAll59_20(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub SubTotal110_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address494_36(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call SubTotal404_33(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Total311_5(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine107_10(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Print29_15(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call LoadAll424_15(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub LoadAll110_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem160_33(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Sub354_9(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Find404_2(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub Print110_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print381_35(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call FindNext194_33(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Sub368_31(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function PrintLine110_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total115_21(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call SubTotal399_2(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Sub372_27(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal242_3(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Find301_21(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call FindNext217_34(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub FindNext110_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine7_38(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Print453_23(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call SubTotal9_20(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Add110_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine19_14(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call LoadAll220_39(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Address73_13(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub AddItem110_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem378_7(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call PrintLine303_30(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call AddItem17_8(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total404_8(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call FindNext270_5(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Load188_10(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Sub110_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address310_16(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Address303_11(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call AddItem251_38(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub Total110_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load184_38(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Address285_5(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Print293_27(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub SubTotal110_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal39_38(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Find143_35(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call PrintLine224_25(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal226_19(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Load477_9(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call AddItem130_39(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub LoadAll110_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub311_16(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Total374_14(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call SubTotal448_1(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub Print110_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find455_23(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Sub433_38(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call AddItem272_29(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function PrintLine110_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load170_4(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call SubTotal319_34(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Find488_14(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add26_10(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call LoadAll6_13(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call SubTotal198_35(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub FindNext110_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem165_28(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Add433_11(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Add133_11(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Add110_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem371_26(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Add40_8(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Add316_8(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub AddItem110_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal422_3(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call FindNext278_9(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call PrintLine447_30(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add79_5(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Print287_21(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Sub200_7(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Public Function Sub110_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine229_32(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call FindNext87_20(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call SubTotal420_5(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Function
Sub Total110_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal199_22(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call SubTotal9_20(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call Address396_38(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
Private Sub SubTotal110_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address309_17(i) ' calls another
    mCount110 = mCount110 + 1
    total = total + x * 2 + Counter110
    total = total + x * 3 + Counter110
    Call Load356_22(i) ' calls another
    mCount110 = mCount110 + 5
    total = total + x * 6 + Counter110
    total = total + x * 7 + Counter110
    Call PrintLine352_5(i) ' calls another
    mCount110 = mCount110 + 9
    total = total + x * 10 + Counter110
    total = total + x * 11 + Counter110
End Sub
