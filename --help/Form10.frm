VERSION 5.00
Begin VB.Form Form10
   Caption = "Form10"
   Icon = "Form10.frx":0000
End
Attribute VB_Name = "Form10"
Option Explicit
Declare Function GetTick10& Lib "kernel32" ()
Global Counter10 As Long
Global Const LIMIT10 = 100 ' upper bound
Dim mCount10 As Long, mName10$
Dim mGrid10(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add444_36(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Print269_27(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Print146_6(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function FindNext10_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load401_25(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Load100_2(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Sub375_36(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Add10_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print140_12(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Print251_21(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Print435_29(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub AddItem10_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total67_9(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Address278_24(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call FindNext150_5(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub136_11(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call LoadAll365_26(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call LoadAll281_26(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Sub10_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem131_2(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call AddItem56_17(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Find332_14(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub Total10_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll448_27(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Print242_6(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Print106_34(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function SubTotal10_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total415_9(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call AddItem66_31(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Print339_17(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load317_25(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call AddItem485_20(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call PrintLine73_32(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub LoadAll10_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine106_35(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call AddItem396_25(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Print178_34(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function Print10_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print290_30(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call FindNext89_18(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call PrintLine307_38(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub PrintLine10_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address167_39(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call FindNext287_12(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call LoadAll248_11(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal7_10(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call AddItem299_14(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Address178_16(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function FindNext10_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total445_15(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call LoadAll136_15(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Total133_39(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Add10_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find205_21(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call PrintLine489_0(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call SubTotal140_9(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub AddItem10_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll85_30(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call FindNext68_39(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Find195_19(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add142_26(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call SubTotal483_2(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call SubTotal136_25(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Sub10_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem162_31(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Load265_17(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call FindNext218_33(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub Total10_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem156_25(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call AddItem499_18(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call LoadAll456_7(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function SubTotal10_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address89_9(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Total480_4(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Total18_34(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find438_28(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call FindNext254_33(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Print394_10(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub LoadAll10_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext135_32(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Find284_38(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call SubTotal424_1(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function Print10_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll28_27(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call FindNext233_6(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Print484_28(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub PrintLine10_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address96_38(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Sub396_27(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call SubTotal380_9(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find390_16(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Add347_25(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Load285_9(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function FindNext10_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub79_20(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call FindNext152_3(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Sub109_38(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Add10_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add430_14(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Load491_7(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Find235_15(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub AddItem10_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total248_8(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Sub61_2(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Total116_20(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address163_31(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Sub485_34(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Total366_22(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Sub10_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem358_27(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Total415_21(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call AddItem278_11(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub Total10_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal484_25(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Add429_3(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Sub283_8(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function SubTotal10_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find430_36(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Print488_36(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call PrintLine166_35(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load468_30(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Print160_16(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call AddItem349_36(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub LoadAll10_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find12_22(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call AddItem491_38(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Address340_34(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function Print10_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add173_7(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Sub94_17(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call FindNext331_28(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub PrintLine10_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load297_33(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call LoadAll1_6(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Find72_10(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub52_23(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Sub56_7(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Find334_0(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Public Function FindNext10_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print478_34(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Address2_12(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Total47_17(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Function
Sub Add10_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll428_11(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call SubTotal468_5(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call LoadAll283_24(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
Private Sub AddItem10_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal71_18(i) ' calls another
    mCount10 = mCount10 + 1
    total = total + x * 2 + Counter10
    total = total + x * 3 + Counter10
    Call Total195_25(i) ' calls another
    mCount10 = mCount10 + 5
    total = total + x * 6 + Counter10
    total = total + x * 7 + Counter10
    Call Total230_2(i) ' calls another
    mCount10 = mCount10 + 9
    total = total + x * 10 + Counter10
    total = total + x * 11 + Counter10
End Sub
