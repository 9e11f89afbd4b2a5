VERSION 5.00
Begin VB.Form Form15
   Caption = "Form15"
   Icon = "Form15.frx":0000
End
Attribute VB_Name = "Form15"
Option Explicit
Declare Function GetTick15& Lib "kernel32" ()
Global Counter15 As Long
Global Const LIMIT15 = 100 ' upper bound
Dim mCount15 As Long, mName15$
Dim mGrid15(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem63_10(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Find400_30(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Find405_37(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Total15_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print491_21(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Find486_28(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Total386_38(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub SubTotal15_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address475_19(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Add47_25(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Find432_10(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Load15_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll77_26(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Address430_28(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Load176_34(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll350_29(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call FindNext459_20(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Load220_2(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub Print15_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal134_15(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call AddItem386_23(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Print82_10(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub PrintLine15_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext220_7(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call LoadAll496_39(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Load15_3(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Find15_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print399_5(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call SubTotal351_26(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Add350_22(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll457_6(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Add79_5(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Address25_37(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Add15_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub191_4(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Sub325_2(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call LoadAll346_33(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function AddItem15_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total317_35(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Add102_18(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call AddItem156_13(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub Address15_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll318_13(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call SubTotal135_14(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call FindNext419_12(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print51_5(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call LoadAll352_27(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Print259_37(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Total15_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total14_38(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Print34_22(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Total186_10(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub SubTotal15_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub283_8(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call AddItem278_23(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Add148_20(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Load15_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext411_20(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Total296_32(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call AddItem1_0(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll206_29(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Sub360_39(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Sub81_6(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub Print15_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load80_22(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call AddItem169_0(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call FindNext472_31(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub PrintLine15_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal416_9(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Add367_5(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call PrintLine466_11(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Find15_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine393_12(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Address440_18(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Add391_29(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine57_0(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call SubTotal158_39(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Print158_18(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Add15_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine390_27(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Find469_9(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call SubTotal207_26(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function AddItem15_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext2_9(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Find46_0(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Sub21_18(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub Address15_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add290_10(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Sub441_6(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call AddItem342_19(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem226_27(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Print417_35(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Find50_20(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Total15_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal252_5(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Load402_24(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Print367_1(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub SubTotal15_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address115_7(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Find402_16(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call FindNext43_16(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Load15_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub77_34(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Add331_29(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call PrintLine285_0(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine447_30(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Find429_25(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Sub470_25(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub Print15_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll410_5(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Find176_2(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call FindNext172_31(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub PrintLine15_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal14_15(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Address444_26(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call LoadAll68_35(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Find15_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total20_8(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call PrintLine307_14(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call PrintLine88_5(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load473_13(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call SubTotal64_1(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Add271_29(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Add15_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub480_3(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call LoadAll288_31(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Print244_4(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function AddItem15_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address5_9(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call PrintLine179_22(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Add369_27(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub Address15_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address310_4(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Address120_26(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Total71_17(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext403_4(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call SubTotal195_14(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Address141_17(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Public Function Total15_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub238_29(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call AddItem73_36(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Sub294_33(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Function
Sub SubTotal15_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext11_12(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call LoadAll141_22(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Load251_19(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
Private Sub Load15_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem328_33(i) ' calls another
    mCount15 = mCount15 + 1
    total = total + x * 2 + Counter15
    total = total + x * 3 + Counter15
    Call Total146_14(i) ' calls another
    mCount15 = mCount15 + 5
    total = total + x * 6 + Counter15
    total = total + x * 7 + Counter15
    Call Add39_21(i) ' calls another
    mCount15 = mCount15 + 9
    total = total + x * 10 + Counter15
    total = total + x * 11 + Counter15
End Sub
