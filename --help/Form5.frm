VERSION 5.00
Begin VB.Form Form5
   Caption = "Form5"
   Icon = "Form5.frx":0000
End
Attribute VB_Name = "Form5"
Option Explicit
Declare Function GetTick5& Lib "kernel32" ()
Global Counter5 As Long
Global Const LIMIT5 = 100 ' upper bound
Dim mCount5 As Long, mName5$
Dim mGrid5(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll83_32(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Find53_29(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call FindNext490_13(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Load5_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find20_2(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call LoadAll298_21(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call PrintLine333_24(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub LoadAll5_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll482_17(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call LoadAll338_17(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Find11_11(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Print5_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address475_7(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Total369_7(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call LoadAll223_36(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total146_26(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call FindNext204_35(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Address9_17(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub Find5_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem301_36(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Total355_21(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call FindNext5_6(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub FindNext5_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find112_30(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Load368_22(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Add188_16(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Add5_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print393_23(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Load232_2(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Load319_23(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal205_4(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Find325_9(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call PrintLine318_27(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Address5_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find325_33(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Load282_0(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Find159_7(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Sub5_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem363_34(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call AddItem345_16(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call PrintLine481_8(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub Total5_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem121_0(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call AddItem211_30(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call AddItem115_6(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext127_4(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Print276_20(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Find422_32(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Load5_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem215_38(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Sub112_23(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Find78_4(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub LoadAll5_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print145_31(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Address35_3(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call LoadAll475_12(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Print5_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub427_20(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call LoadAll403_12(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Total460_12(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext160_19(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Load198_0(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call FindNext434_21(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub Find5_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total240_16(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call SubTotal49_16(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call AddItem21_28(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub FindNext5_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll148_3(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call SubTotal226_7(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Address420_38(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Add5_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address250_4(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call SubTotal103_22(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Address18_8(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address267_11(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Add247_29(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Sub410_1(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Address5_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load133_5(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call SubTotal373_16(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call AddItem466_15(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Sub5_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext444_11(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Print168_32(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call SubTotal449_36(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub Total5_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext353_6(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call PrintLine113_4(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call FindNext53_30(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add75_33(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Sub6_33(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Print351_17(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Load5_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total403_21(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call SubTotal483_26(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Find415_27(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub LoadAll5_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal424_37(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Load218_4(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Address152_30(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Print5_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub78_9(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Add430_38(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Find421_33(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add205_35(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Add18_30(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call FindNext220_7(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub Find5_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total473_11(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call LoadAll327_16(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Add66_30(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub FindNext5_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add464_16(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Print169_19(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Load104_22(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Add5_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address480_2(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call AddItem458_11(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Total446_26(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine95_22(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call LoadAll216_19(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Add262_26(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Address5_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find235_39(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Total226_6(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Print336_32(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Sub5_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print205_19(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call SubTotal497_0(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Load139_11(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub Total5_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load492_18(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call SubTotal377_12(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Load29_1(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem86_35(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call LoadAll96_7(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call FindNext71_12(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Public Function Load5_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find94_0(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Total165_7(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Address61_37(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Function
Sub LoadAll5_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address91_19(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Find54_4(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call Print198_14(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
Private Sub Print5_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine485_4(i) ' calls another
    mCount5 = mCount5 + 1
    total = total + x * 2 + Counter5
    total = total + x * 3 + Counter5
    Call Total462_10(i) ' calls another
    mCount5 = mCount5 + 5
    total = total + x * 6 + Counter5
    total = total + x * 7 + Counter5
    Call FindNext31_4(i) ' calls another
    mCount5 = mCount5 + 9
    total = total + x * 10 + Counter5
    total = total + x * 11 + Counter5
End Sub
