VERSION 5.00
Begin VB.Form Form140
   Caption = "Form140"
   Icon = "Form140.frx":0000
End
Attribute VB_Name = "Form140"
Option Explicit
Declare Function GetTick140& Lib "kernel32" ()
Global Counter140 As Long
Global Const LIMIT140 = 100 ' upper bound
Dim mCount140 As Long, mName140$
Dim mGrid140(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll430_9(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call SubTotal3_38(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Load216_30(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function PrintLine140_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find233_17(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call SubTotal137_12(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Load134_16(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub Find140_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem103_6(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call PrintLine406_23(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Sub308_31(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub FindNext140_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total246_22(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call SubTotal399_26(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Load130_32(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem481_24(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Address247_19(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Find397_21(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub AddItem140_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address146_36(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Sub313_26(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call AddItem279_22(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub Address140_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine370_23(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Sub93_30(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Total118_30(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function Sub140_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine400_17(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call PrintLine55_2(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call PrintLine492_21(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print349_19(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Address203_27(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Find448_18(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub SubTotal140_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext68_39(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call SubTotal250_31(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call LoadAll179_8(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function Load140_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal219_2(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Load178_32(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Find439_3(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub LoadAll140_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine412_5(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Find311_35(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Print337_31(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub436_35(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call LoadAll475_24(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Find51_7(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function PrintLine140_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print80_36(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call LoadAll463_24(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Print352_4(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub Find140_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal454_7(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Find382_24(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call FindNext485_6(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub FindNext140_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem290_11(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Total109_27(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call SubTotal281_24(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext447_8(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Total216_28(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Total188_20(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub AddItem140_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find19_3(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Address365_21(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Add303_9(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub Address140_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print105_23(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call SubTotal387_26(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Load307_11(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function Sub140_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal468_5(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Find239_23(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call SubTotal115_34(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal336_17(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Add487_17(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Load42_0(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub SubTotal140_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext349_22(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call SubTotal114_11(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Sub112_23(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function Load140_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print218_18(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Load316_38(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call LoadAll329_14(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub LoadAll140_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext205_22(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Print430_34(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call SubTotal342_35(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find99_31(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call AddItem116_29(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call PrintLine358_11(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function PrintLine140_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add83_1(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Add92_16(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call PrintLine492_21(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub Find140_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal350_15(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call FindNext67_4(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Load265_29(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub FindNext140_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext198_5(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Add364_32(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Load299_19(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext78_29(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Address319_31(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Print459_29(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub AddItem140_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll452_11(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Sub4_23(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Address401_21(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub Address140_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find231_19(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Add246_18(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call PrintLine474_3(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function Sub140_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find208_6(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Add309_3(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Address372_2(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll465_34(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Add175_29(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Find319_27(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub SubTotal140_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal0_29(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call LoadAll73_18(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call AddItem274_15(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function Load140_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext439_4(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call LoadAll38_17(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Address204_26(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub LoadAll140_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal367_22(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Add319_29(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call AddItem396_37(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total482_2(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Add157_23(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Find323_35(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Public Function PrintLine140_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal121_28(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call SubTotal391_22(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Find84_10(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Function
Sub Find140_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub6_21(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Add214_38(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call AddItem53_8(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
Private Sub FindNext140_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub225_30(i) ' calls another
    mCount140 = mCount140 + 1
    total = total + x * 2 + Counter140
    total = total + x * 3 + Counter140
    Call Print230_6(i) ' calls another
    mCount140 = mCount140 + 5
    total = total + x * 6 + Counter140
    total = total + x * 7 + Counter140
    Call Add64_20(i) ' calls another
    mCount140 = mCount140 + 9
    total = total + x * 10 + Counter140
    total = total + x * 11 + Counter140
End Sub
