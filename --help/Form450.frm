VERSION 5.00
Begin VB.Form Form450
   Caption = "Form450"
   Icon = "Form450.frx":0000
End
Attribute VB_Name = "Form450"
Option Explicit
Declare Function GetTick450& Lib "kernel32" ()
Global Counter450 As Long
Global Const LIMIT450 = 100 ' upper bound
Dim mCount450 As Long, mName450$
Dim mGrid450(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub492_39(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Load268_14(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Add67_5(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function LoadAll450_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find318_16(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Print51_5(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Sub164_19(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub Print450_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print32_12(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Print96_20(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call AddItem355_30(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub PrintLine450_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print391_37(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Sub0_27(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Load364_26(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine160_17(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Print441_35(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Address59_27(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub FindNext450_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add117_39(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Print183_29(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call SubTotal331_34(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub Add450_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print392_12(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Load177_21(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call FindNext398_33(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function AddItem450_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address408_26(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call PrintLine121_20(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Load108_6(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address445_25(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Total324_16(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call AddItem335_14(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub Sub450_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext0_35(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call FindNext24_11(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call SubTotal481_16(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function Total450_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll402_37(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call AddItem226_27(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Address224_18(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub SubTotal450_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address169_37(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Find16_18(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call PrintLine186_3(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine433_32(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call LoadAll453_22(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Find296_26(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function LoadAll450_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem317_20(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Find402_4(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Total253_15(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub Print450_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add155_37(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Add355_17(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Load27_3(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub PrintLine450_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub209_34(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call SubTotal78_35(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Total473_11(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem373_24(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call FindNext418_1(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Find85_21(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub FindNext450_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub461_22(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Address105_5(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call LoadAll259_0(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub Add450_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll473_2(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Find135_7(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call FindNext288_23(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function AddItem450_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find94_12(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call FindNext127_16(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Add418_2(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine83_34(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Load85_17(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call FindNext336_11(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub Sub450_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll200_23(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Add396_0(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call LoadAll27_16(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function Total450_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print247_25(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call SubTotal371_18(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call LoadAll222_37(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub SubTotal450_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext336_23(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Print480_32(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Load405_9(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address152_18(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Sub492_27(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Address33_5(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function LoadAll450_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total226_6(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Find458_20(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call PrintLine358_11(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub Print450_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem432_25(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call LoadAll173_14(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Add379_29(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub PrintLine450_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem112_21(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Add383_13(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Address223_31(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address182_24(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Sub276_27(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Find440_2(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub FindNext450_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print310_22(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Address291_23(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Print181_31(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub Add450_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal206_3(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call LoadAll187_12(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call FindNext301_22(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function AddItem450_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find234_28(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Print390_14(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call SubTotal445_16(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address284_6(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call FindNext250_13(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call SubTotal252_17(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub Sub450_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print295_1(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call LoadAll142_21(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Print92_0(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function Total450_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find456_22(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call SubTotal317_24(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call FindNext205_34(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub SubTotal450_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find86_8(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call LoadAll231_28(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Add346_38(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal183_26(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Print1_19(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call LoadAll287_8(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Public Function LoadAll450_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print440_0(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Find306_16(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call Sub132_27(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Function
Sub Print450_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub216_15(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call Load94_8(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call PrintLine127_38(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
Private Sub PrintLine450_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem353_8(i) ' calls another
    mCount450 = mCount450 + 1
    total = total + x * 2 + Counter450
    total = total + x * 3 + Counter450
    Call AddItem485_32(i) ' calls another
    mCount450 = mCount450 + 5
    total = total + x * 6 + Counter450
    total = total + x * 7 + Counter450
    Call SubTotal207_38(i) ' calls another
    mCount450 = mCount450 + 9
    total = total + x * 10 + Counter450
    total = total + x * 11 + Counter450
End Sub
