VERSION 5.00
Begin VB.Form Form365
   Caption = "Form365"
   Icon = "Form365.frx":0000
End
Attribute VB_Name = "Form365"
Option Explicit
Declare Function GetTick365& Lib "kernel32" ()
Global Counter365 As Long
Global Const LIMIT365 = 100 ' upper bound
Dim mCount365 As Long, mName365$
Dim mGrid365(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal126_11(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call SubTotal104_33(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Sub344_31(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Load365_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub493_14(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call AddItem51_22(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Load112_2(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub LoadAll365_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem167_14(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call FindNext303_32(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call PrintLine215_10(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Print365_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load114_12(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call LoadAll235_36(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Add12_0(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine405_12(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Load246_36(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call SubTotal386_27(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub Find365_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load352_14(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Load77_1(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call SubTotal273_32(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub FindNext365_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem138_19(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Load497_1(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Print148_16(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Add365_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find408_34(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Load24_6(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Find433_9(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add5_19(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Add346_14(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Sub160_23(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Address365_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext67_4(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call SubTotal276_29(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call LoadAll140_23(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Sub365_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext113_18(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Total419_5(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Find56_26(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub Total365_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find343_27(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call SubTotal415_34(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call FindNext177_38(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print264_20(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Address420_38(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Sub269_34(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Load365_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem146_11(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Find19_3(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Print394_22(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub LoadAll365_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load120_18(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Total62_38(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call FindNext394_1(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Print365_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add305_7(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Total409_39(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Add68_28(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal182_27(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Sub350_13(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Total410_2(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub Find365_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total27_13(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Address240_38(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Find189_13(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub FindNext365_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load329_25(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Find318_4(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call FindNext22_37(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Add365_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load90_36(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Total352_24(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call AddItem439_18(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total484_12(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Address205_1(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Add74_34(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Address365_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext204_11(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Print102_14(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call PrintLine284_25(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Sub365_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load162_36(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Print281_39(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call LoadAll363_4(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub Total365_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add473_19(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call AddItem176_17(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Sub380_19(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print298_10(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Sub369_6(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Find233_17(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Load365_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add78_6(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call PrintLine33_36(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call FindNext226_25(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub LoadAll365_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem351_34(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Print386_18(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Add107_25(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Print365_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem377_8(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Find371_11(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Total211_21(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find386_8(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Add232_32(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Address356_18(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub Find365_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub247_32(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call PrintLine244_5(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call LoadAll425_38(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub FindNext365_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine445_20(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Address322_16(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call PrintLine263_22(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Add365_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal148_37(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Find410_20(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Sub261_18(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find196_18(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call PrintLine173_28(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Load99_39(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Address365_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print393_35(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Address288_14(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Find101_17(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Sub365_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem166_3(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Print191_21(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Load417_9(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub Total365_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext292_19(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Print261_35(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call Load15_39(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address409_1(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Address261_17(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call SubTotal439_34(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Public Function Load365_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem284_29(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call SubTotal274_31(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call SubTotal482_3(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Function
Sub LoadAll365_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub372_27(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Print69_11(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call FindNext427_28(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
Private Sub Print365_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem32_29(i) ' calls another
    mCount365 = mCount365 + 1
    total = total + x * 2 + Counter365
    total = total + x * 3 + Counter365
    Call Print475_13(i) ' calls another
    mCount365 = mCount365 + 5
    total = total + x * 6 + Counter365
    total = total + x * 7 + Counter365
    Call AddItem358_3(i) ' calls another
    mCount365 = mCount365 + 9
    total = total + x * 10 + Counter365
    total = total + x * 11 + Counter365
End Sub
