VERSION 5.00
Begin VB.Form Form330
   Caption = "Form330"
   Icon = "Form330.frx":0000
End
Attribute VB_Name = "Form330"
Option Explicit
Declare Function GetTick330& Lib "kernel32" ()
Global Counter330 As Long
Global Const LIMIT330 = 100 ' upper bound
Dim mCount330 As Long, mName330$
Dim mGrid330(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine367_2(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Address188_30(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Print431_33(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function LoadAll330_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add338_34(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Load241_17(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Find285_25(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub Print330_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext418_1(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Sub309_18(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call PrintLine162_39(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub PrintLine330_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address42_20(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Find175_3(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Find87_7(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll245_2(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call SubTotal306_35(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Load484_38(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub FindNext330_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address37_37(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Load33_33(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call FindNext87_8(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub Add330_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal53_12(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call LoadAll140_23(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Sub114_9(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function AddItem330_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total241_27(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call LoadAll148_27(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Load318_12(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load42_0(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call SubTotal412_13(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Print451_37(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub Sub330_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print284_0(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Add427_17(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call FindNext371_36(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function Total330_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total78_22(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call FindNext414_17(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call FindNext104_15(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub SubTotal330_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find368_2(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Address234_8(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Add228_0(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add93_15(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Total43_21(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Address465_5(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function LoadAll330_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print281_27(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Address29_21(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Total219_37(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub Print330_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem238_15(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call AddItem32_29(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Load34_8(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub PrintLine330_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext257_30(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call FindNext393_38(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Add483_33(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext476_27(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call AddItem402_7(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call SubTotal234_11(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub FindNext330_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal300_5(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Find122_8(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call LoadAll420_19(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub Add330_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print171_5(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call AddItem71_14(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call LoadAll479_32(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function AddItem330_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total131_17(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Load327_15(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Print385_19(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load308_22(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Find298_0(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Find45_1(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub Sub330_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load370_20(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call SubTotal134_27(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Add37_11(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function Total330_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine498_39(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call FindNext456_11(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Find434_8(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub SubTotal330_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load499_23(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Sub336_3(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Sub127_20(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load321_9(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call SubTotal329_0(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Add411_9(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function LoadAll330_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext288_35(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Total447_25(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call AddItem432_25(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub Print330_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print455_33(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Address396_38(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call AddItem260_5(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub PrintLine330_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add202_2(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Sub324_15(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call AddItem468_25(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add474_6(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Print83_21(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Find170_8(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub FindNext330_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine343_26(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call AddItem66_31(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Address89_9(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub Add330_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine163_2(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Sub195_24(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Sub381_30(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function AddItem330_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext416_39(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call SubTotal44_33(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Address116_6(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem412_9(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call SubTotal231_38(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call SubTotal163_34(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub Sub330_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub348_39(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Total338_2(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call LoadAll356_35(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function Total330_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine476_25(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Sub286_5(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call FindNext299_0(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub SubTotal330_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine200_13(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Sub25_26(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call LoadAll18_37(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load466_8(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Print220_4(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Print499_13(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Public Function LoadAll330_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print186_14(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Address126_32(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Total147_1(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Function
Sub Print330_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext72_23(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call Find422_20(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call Find371_35(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
Private Sub PrintLine330_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find313_9(i) ' calls another
    mCount330 = mCount330 + 1
    total = total + x * 2 + Counter330
    total = total + x * 3 + Counter330
    Call SubTotal102_23(i) ' calls another
    mCount330 = mCount330 + 5
    total = total + x * 6 + Counter330
    total = total + x * 7 + Counter330
    Call AddItem161_32(i) ' calls another
    mCount330 = mCount330 + 9
    total = total + x * 10 + Counter330
    total = total + x * 11 + Counter330
End Sub
