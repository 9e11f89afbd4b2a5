VERSION 5.00
Begin VB.Form Form235
   Caption = "Form235"
   Icon = "Form235.frx":0000
End
Attribute VB_Name = "Form235"
Option Explicit
Declare Function GetTick235& Lib "kernel32" ()
Global Counter235 As Long
Global Const LIMIT235 = 100 ' upper bound
Dim mCount235 As Long, mName235$
Dim mGrid235(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total219_13(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Total369_7(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Load251_31(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Print235_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub139_20(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call PrintLine192_21(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call LoadAll158_17(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub PrintLine235_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find39_7(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Sub190_29(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call AddItem421_0(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Find235_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub363_12(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Total51_13(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Add28_20(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal450_35(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Print475_1(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call SubTotal481_4(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub Add235_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print453_23(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Add180_24(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call AddItem270_7(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub AddItem235_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem263_14(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call FindNext38_9(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Print270_14(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Address235_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem274_15(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Load256_14(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call LoadAll134_29(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine318_27(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call LoadAll20_35(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Sub33_6(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Total235_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address288_14(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call SubTotal309_32(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Load380_22(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function SubTotal235_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address96_38(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Address380_18(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call PrintLine187_26(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub Load235_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load174_36(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Sub342_21(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Add75_21(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total302_14(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Find494_8(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Total365_35(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Print235_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find490_12(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call LoadAll265_30(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call LoadAll227_8(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub PrintLine235_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add366_30(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Sub67_8(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call PrintLine391_38(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Find235_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine64_29(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call AddItem428_29(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Add385_35(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext383_0(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Load314_4(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Load226_8(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub Add235_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll413_38(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Load318_0(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Print227_21(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub AddItem235_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find409_21(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call AddItem279_34(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call LoadAll18_1(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Address235_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print34_22(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Total423_1(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Sub244_23(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal386_15(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Load342_12(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call AddItem70_27(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Total235_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add225_3(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call PrintLine418_23(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Print135_29(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function SubTotal235_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal387_2(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Find323_35(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call LoadAll401_2(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub Load235_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext56_15(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call LoadAll64_3(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Sub214_5(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print241_19(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call FindNext349_34(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Load78_0(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Print235_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address494_24(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Sub375_36(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call LoadAll320_11(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub PrintLine235_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub349_38(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Print206_6(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Find93_13(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Find235_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address69_29(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call SubTotal362_15(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call AddItem335_26(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal154_31(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Add466_14(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Sub288_39(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub Add235_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find186_28(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call AddItem333_16(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call AddItem409_36(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub AddItem235_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine330_3(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Sub14_25(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call LoadAll358_21(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Address235_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine326_31(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call SubTotal326_15(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Print380_24(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find201_13(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Sub428_31(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Total164_8(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Total235_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address88_10(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call AddItem159_22(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call PrintLine165_0(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function SubTotal235_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine353_16(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Print318_26(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Address53_21(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub Load235_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find86_8(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Sub43_8(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call SubTotal52_37(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add331_29(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Add6_18(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call SubTotal65_24(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Public Function Print235_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address272_18(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Total27_13(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Find418_12(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Function
Sub PrintLine235_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine80_13(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call FindNext441_38(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Add471_9(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
Private Sub Find235_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load102_24(i) ' calls another
    mCount235 = mCount235 + 1
    total = total + x * 2 + Counter235
    total = total + x * 3 + Counter235
    Call Total51_1(i) ' calls another
    mCount235 = mCount235 + 5
    total = total + x * 6 + Counter235
    total = total + x * 7 + Counter235
    Call Load347_7(i) ' calls another
    mCount235 = mCount235 + 9
    total = total + x * 10 + Counter235
    total = total + x * 11 + Counter235
End Sub
