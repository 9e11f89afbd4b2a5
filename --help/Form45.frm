VERSION 5.00
Begin VB.Form Form45
   Caption = "Form45"
   Icon = "Form45.frx":0000
End
Attribute VB_Name = "Form45"
Option Explicit
Declare Function GetTick45& Lib "kernel32" ()
Global Counter45 As Long
Global Const LIMIT45 = 100 ' upper bound
Dim mCount45 As Long, mName45$
Dim mGrid45(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find484_30(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call LoadAll342_13(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call PrintLine358_23(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Find45_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub475_20(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Address251_3(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call FindNext31_28(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub FindNext45_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add57_3(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Total199_21(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Sub188_31(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Add45_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem401_8(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call PrintLine480_9(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Total255_13(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add395_25(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Find237_1(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Address266_36(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub Address45_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal185_24(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Load341_37(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Print30_14(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Sub45_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub432_15(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Print384_20(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call FindNext171_32(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Total45_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find202_24(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call SubTotal422_15(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call AddItem415_30(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll152_11(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Load208_2(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Load214_20(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Load45_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find447_31(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Address452_30(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Address114_20(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function LoadAll45_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add300_36(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Address78_8(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Sub306_9(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub Print45_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub486_21(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Total311_17(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Print401_27(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll468_19(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call AddItem156_1(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call LoadAll142_21(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Find45_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load472_38(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call SubTotal219_26(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Find2_8(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub FindNext45_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext468_23(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Total19_21(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Find121_9(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Add45_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine325_8(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Address180_14(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Total329_35(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll410_5(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Address144_2(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Total483_13(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub Address45_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine331_14(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Add377_19(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call AddItem430_39(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Sub45_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load314_28(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call AddItem443_26(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Load471_15(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Total45_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem449_8(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call FindNext271_28(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call AddItem263_38(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total158_26(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call PrintLine246_3(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Sub34_17(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Load45_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address397_25(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call SubTotal424_37(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Find106_12(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function LoadAll45_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem416_17(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Print277_19(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call SubTotal219_38(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub Print45_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext1_22(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call AddItem178_3(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call AddItem235_6(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total493_27(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Total476_20(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call FindNext202_13(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Find45_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load296_10(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Add37_23(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Add356_4(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub FindNext45_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem8_5(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Load228_18(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call LoadAll321_22(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Add45_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal266_39(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Print226_34(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call PrintLine318_3(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem373_24(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call AddItem274_15(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call PrintLine66_27(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub Address45_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add293_7(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call FindNext320_3(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call PrintLine423_6(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Sub45_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll14_29(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call AddItem438_7(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Print219_29(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Total45_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine46_23(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call FindNext203_0(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Load458_4(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal489_20(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Address260_18(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Add440_16(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Load45_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add345_3(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Add193_11(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call LoadAll294_37(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function LoadAll45_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address170_12(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Find372_10(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call PrintLine385_8(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub Print45_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find75_19(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Print367_37(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call SubTotal201_8(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find134_32(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Sub488_19(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Add96_36(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Public Function Find45_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print84_8(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call PrintLine168_21(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call AddItem138_19(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Function
Sub FindNext45_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine49_20(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call FindNext166_25(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Print16_4(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
Private Sub Add45_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine275_22(i) ' calls another
    mCount45 = mCount45 + 1
    total = total + x * 2 + Counter45
    total = total + x * 3 + Counter45
    Call Print80_12(i) ' calls another
    mCount45 = mCount45 + 5
    total = total + x * 6 + Counter45
    total = total + x * 7 + Counter45
    Call Address61_1(i) ' calls another
    mCount45 = mCount45 + 9
    total = total + x * 10 + Counter45
    total = total + x * 11 + Counter45
End Sub
