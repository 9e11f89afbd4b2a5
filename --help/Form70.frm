VERSION 5.00
Begin VB.Form Form70
   Caption = "Form70"
   Icon = "Form70.frx":0000
End
Attribute VB_Name = "Form70"
Option Explicit
Declare Function GetTick70& Lib "kernel32" ()
Global Counter70 As Long
Global Const LIMIT70 = 100 ' upper bound
Dim mCount70 As Long, mName70$
Dim mGrid70(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine396_9(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call AddItem73_0(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Address271_7(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function FindNext70_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print303_29(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call SubTotal125_24(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Find357_37(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Add70_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem121_24(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call PrintLine341_28(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Add394_14(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub AddItem70_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub463_20(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call AddItem88_33(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call AddItem370_39(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load284_10(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Find52_6(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call FindNext473_30(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Sub70_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext265_34(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Find212_26(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Find36_34(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub Total70_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal107_18(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Load457_5(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call SubTotal52_13(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function SubTotal70_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print243_29(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Total40_12(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Find440_38(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem242_11(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Load319_23(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call LoadAll25_30(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub LoadAll70_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load171_27(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call FindNext164_27(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Total337_3(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function Print70_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine163_2(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call LoadAll293_38(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call PrintLine401_4(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub PrintLine70_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal393_20(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call AddItem235_18(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call SubTotal360_17(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find389_29(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call PrintLine423_30(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Sub447_0(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function FindNext70_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add395_25(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call FindNext476_3(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Total57_19(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Add70_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll306_13(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Print189_11(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Address349_25(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub AddItem70_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll85_18(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call FindNext330_29(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Find283_3(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total311_17(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call PrintLine29_4(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call LoadAll176_35(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Sub70_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext10_13(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call PrintLine189_12(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call LoadAll468_7(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub Total70_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add297_15(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Print48_32(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Print450_38(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function SubTotal70_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total185_23(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Add117_3(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Address139_31(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find186_16(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call FindNext395_36(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call AddItem220_9(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub LoadAll70_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find92_26(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call LoadAll311_8(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Sub47_16(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function Print70_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print226_34(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call LoadAll363_28(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Print44_24(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub PrintLine70_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal307_10(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call FindNext227_0(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call SubTotal424_1(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address457_1(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Sub127_20(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call AddItem226_39(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function FindNext70_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem394_15(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call LoadAll452_35(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call PrintLine246_3(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Add70_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext150_17(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call AddItem383_2(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Address351_23(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub AddItem70_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find175_3(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call FindNext410_9(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Add178_14(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print438_2(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call FindNext176_15(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Add74_34(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Sub70_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal499_10(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Print494_6(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Find173_17(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub Total70_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load359_19(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Total215_17(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call SubTotal239_6(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function SubTotal70_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total394_18(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Total220_24(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call AddItem28_21(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print96_20(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Load183_27(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Find262_24(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub LoadAll70_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext79_4(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Find481_9(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Sub406_17(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function Print70_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print260_0(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Sub12_3(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Total100_12(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub PrintLine70_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add330_18(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call PrintLine32_13(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Add225_39(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub147_0(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Total206_2(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Load333_21(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Public Function FindNext70_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal64_37(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call LoadAll120_31(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Address146_36(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Function
Sub Add70_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll345_10(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call FindNext203_0(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call SubTotal190_7(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
Private Sub AddItem70_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total289_15(i) ' calls another
    mCount70 = mCount70 + 1
    total = total + x * 2 + Counter70
    total = total + x * 3 + Counter70
    Call Add152_28(i) ' calls another
    mCount70 = mCount70 + 5
    total = total + x * 6 + Counter70
    total = total + x * 7 + Counter70
    Call Address243_23(i) ' calls another
    mCount70 = mCount70 + 9
    total = total + x * 10 + Counter70
    total = total + x * 11 + Counter70
End Sub
