VERSION 5.00
Begin VB.Form Form0
   Caption = "Form0"
   Icon = "Form0.frx":0000
End
Attribute VB_Name = "Form0"
Option Explicit
Declare Function GetTick0& Lib "kernel32" ()
Global Counter0 As Long
Global Const LIMIT0 = 100 ' upper bound
Dim mCount0 As Long, mName0$
Dim mGrid0(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine321_36(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Address42_20(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call LoadAll46_33(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function AddItem0_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine49_32(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call LoadAll413_14(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Find165_37(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub Address0_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext416_15(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call FindNext487_16(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call PrintLine383_34(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Sub0_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem61_0(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call SubTotal354_23(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call PrintLine88_5(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find94_12(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call LoadAll123_4(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Add187_17(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub SubTotal0_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load473_25(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem305_8(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Sub207_0(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Load0_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print183_5(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem407_26(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Load245_13(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function LoadAll0_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load40_38(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call PrintLine84_9(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Add321_15(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext65_6(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Sub7_20(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call SubTotal233_36(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub PrintLine0_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext448_31(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Total367_9(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Find2_20(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function Find0_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll100_3(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Sub37_2(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call LoadAll493_6(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub FindNext0_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total316_36(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Find370_12(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call PrintLine408_21(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem326_23(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Print10_10(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Address327_35(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function AddItem0_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine333_24(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem47_2(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Find255_19(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub Address0_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext286_25(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call SubTotal161_0(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Load82_20(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Sub0_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem352_33(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem232_21(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Add422_22(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem134_11(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem131_26(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call LoadAll13_18(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub SubTotal0_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub288_39(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Add353_7(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call SubTotal257_12(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Load0_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine450_39(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call PrintLine453_0(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Total100_12(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function LoadAll0_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load241_29(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call PrintLine365_28(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Sub171_24(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address104_30(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem48_1(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Add140_4(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub PrintLine0_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine450_15(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Total267_1(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Address461_21(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function Find0_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load462_24(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call FindNext50_21(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call SubTotal37_28(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub FindNext0_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll310_9(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Load417_33(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Load40_38(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem152_29(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Sub443_28(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Address397_13(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function AddItem0_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll125_38(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem153_4(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Address53_21(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub Address0_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext252_23(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call LoadAll391_0(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Add320_28(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Sub0_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem381_28(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem284_17(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call PrintLine206_7(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find152_14(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Add209_31(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Print486_14(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub SubTotal0_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address284_18(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem317_20(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Add186_6(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Load0_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find309_1(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Print426_2(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Add224_4(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function LoadAll0_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find57_13(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call PrintLine184_29(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call FindNext273_38(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine211_2(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Add83_1(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Total354_22(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub PrintLine0_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add139_5(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Load110_28(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Address174_8(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function Find0_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find395_35(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Find291_19(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call LoadAll455_8(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub FindNext0_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load278_16(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call AddItem64_33(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call FindNext112_19(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal250_31(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Find114_28(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Load85_17(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Public Function AddItem0_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load312_18(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Address83_15(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Sub27_36(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Function
Sub Address0_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total90_22(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Sub48_15(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call PrintLine243_18(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
Private Sub Sub0_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub151_8(i) ' calls another
    mCount0 = mCount0 + 1
    total = total + x * 2 + Counter0
    total = total + x * 3 + Counter0
    Call Add451_5(i) ' calls another
    mCount0 = mCount0 + 5
    total = total + x * 6 + Counter0
    total = total + x * 7 + Counter0
    Call Find42_28(i) ' calls another
    mCount0 = mCount0 + 9
    total = total + x * 10 + Counter0
    total = total + x * 11 + Counter0
End Sub
