VERSION 5.00
Begin VB.Form Form30
   Caption = "Form30"
   Icon = "Form30.frx":0000
End
Attribute VB_Name = "Form30"
Option Explicit
Declare Function GetTick30& Lib "kernel32" ()
Global Counter30 As Long
Global Const LIMIT30 = 100 ' upper bound
Dim mCount30 As Long, mName30$
Dim mGrid30(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub183_0(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call SubTotal131_18(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call SubTotal439_34(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function LoadAll30_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add174_30(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Print22_34(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Find32_14(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub Print30_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal458_27(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Add262_26(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call FindNext382_37(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub PrintLine30_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub292_11(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Load81_9(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Find242_20(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub367_8(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Total407_17(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call FindNext135_32(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub FindNext30_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub492_39(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Sub206_13(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call LoadAll100_27(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub Add30_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print6_14(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Address107_39(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call FindNext62_21(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function AddItem30_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load41_37(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Sub289_2(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Sub392_31(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal127_10(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Find144_10(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call FindNext144_35(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub Sub30_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal429_20(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call SubTotal224_33(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call LoadAll181_18(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function Total30_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine37_20(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call FindNext95_0(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call PrintLine104_13(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub SubTotal30_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load462_12(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call SubTotal58_19(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call LoadAll125_2(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine273_12(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Total52_24(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Find307_3(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function LoadAll30_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print455_33(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Total423_37(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call AddItem499_30(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub Print30_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load172_38(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call SubTotal39_26(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call PrintLine374_31(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub PrintLine30_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine413_28(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Load428_22(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Find430_24(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total448_24(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Print415_1(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call FindNext375_32(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub FindNext30_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine406_23(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call SubTotal398_39(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Add302_34(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub Add30_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total53_23(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Print147_17(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Total48_28(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function AddItem30_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub252_27(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Load379_11(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Print76_16(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total110_38(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call SubTotal275_30(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Sub439_20(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub Sub30_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem51_10(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call AddItem123_10(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Find285_1(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function Total30_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print485_15(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call SubTotal110_3(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Address240_38(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub SubTotal30_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address446_0(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Sub261_18(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call LoadAll131_8(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem91_18(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call LoadAll415_24(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Find449_5(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function LoadAll30_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal378_23(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call PrintLine36_9(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call AddItem433_36(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub Print30_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print93_23(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Print385_31(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Add396_12(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub PrintLine30_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find4_30(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Print118_34(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Sub18_33(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total469_15(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Load99_15(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call PrintLine95_10(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub FindNext30_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load430_8(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call SubTotal35_6(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Sub382_17(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub Add30_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find117_37(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call AddItem95_38(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Load428_10(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function AddItem30_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub414_33(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call FindNext81_26(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call FindNext68_27(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add134_10(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Print449_39(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Address96_26(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub Sub30_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine138_3(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Print36_8(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call FindNext66_29(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function Total30_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add151_29(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Print237_11(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Sub353_34(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub SubTotal30_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal177_20(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call AddItem137_32(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call FindNext428_39(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal1_28(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call FindNext106_1(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Address225_17(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Public Function LoadAll30_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load494_16(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Total320_8(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call AddItem92_5(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Function
Sub Print30_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total421_3(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call AddItem365_32(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call Sub97_2(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
Private Sub PrintLine30_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal144_17(i) ' calls another
    mCount30 = mCount30 + 1
    total = total + x * 2 + Counter30
    total = total + x * 3 + Counter30
    Call Add31_29(i) ' calls another
    mCount30 = mCount30 + 5
    total = total + x * 6 + Counter30
    total = total + x * 7 + Counter30
    Call FindNext338_21(i) ' calls another
    mCount30 = mCount30 + 9
    total = total + x * 10 + Counter30
    total = total + x * 11 + Counter30
End Sub
