VERSION 5.00
Begin VB.Form Form105
   Caption = "Form105"
   Icon = "Form105.frx":0000
End
Attribute VB_Name = "Form105"
Option Explicit
Declare Function GetTick105& Lib "kernel32" ()
Global Counter105 As Long
Global Const LIMIT105 = 100 ' upper bound
Dim mCount105 As Long, mName105$
Dim mGrid105(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add143_1(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Find391_39(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Total427_33(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Find105_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll491_32(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call LoadAll89_14(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Sub255_12(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub FindNext105_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address366_32(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call AddItem136_21(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Print220_16(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Add105_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal281_12(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Address270_32(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Total80_8(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll114_1(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Print22_22(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Add3_21(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub Address105_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll376_15(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Load28_38(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call AddItem187_30(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Sub105_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll492_7(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Sub221_10(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Add234_18(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Total105_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll137_26(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Add50_34(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Address195_23(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem321_16(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Print5_39(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Add120_0(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Load105_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load58_20(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call FindNext192_11(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Print367_13(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function LoadAll105_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add432_36(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call FindNext409_34(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call AddItem277_0(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub Print105_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total348_4(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Print150_2(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Print234_2(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print57_11(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call FindNext261_38(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call PrintLine334_11(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Find105_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem326_23(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Total279_37(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call PrintLine456_9(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub FindNext105_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem421_24(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Total480_16(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Find250_0(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Add105_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine456_21(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Address185_21(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Load136_26(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll59_8(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call SubTotal424_1(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call FindNext119_12(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub Address105_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext493_10(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call SubTotal302_39(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Sub170_37(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Sub105_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll58_21(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call LoadAll135_4(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call AddItem9_4(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Total105_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll156_19(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Print368_0(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Load43_35(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total492_28(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call AddItem23_38(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Address496_34(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Load105_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add424_32(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Load460_14(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Address338_36(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function LoadAll105_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem457_36(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Load81_21(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call LoadAll66_37(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub Print105_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem445_36(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call PrintLine10_35(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call PrintLine479_22(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal423_2(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call AddItem398_23(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Address339_23(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Find105_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find424_30(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Find486_28(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Address415_7(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub FindNext105_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address129_17(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Address314_12(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call SubTotal171_2(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Add105_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total421_39(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Add264_24(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call LoadAll288_19(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal205_16(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call LoadAll291_16(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call AddItem185_8(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub Address105_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total301_27(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Total492_4(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call SubTotal174_11(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Sub105_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll71_32(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Load424_14(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Address496_22(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Total105_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll61_30(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Sub288_15(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Add107_1(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal495_2(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call FindNext161_30(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Print279_29(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Load105_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine105_0(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Sub400_11(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Total440_20(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function LoadAll105_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem24_25(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call PrintLine119_10(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call LoadAll113_26(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub Print105_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load462_0(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Load281_37(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Print360_20(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext2_33(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call AddItem31_18(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Address194_0(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Public Function Find105_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add380_28(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Find246_28(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call SubTotal286_19(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Function
Sub FindNext105_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll3_16(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call Sub238_5(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Find409_33(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
Private Sub Add105_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address406_28(i) ' calls another
    mCount105 = mCount105 + 1
    total = total + x * 2 + Counter105
    total = total + x * 3 + Counter105
    Call LoadAll118_9(i) ' calls another
    mCount105 = mCount105 + 5
    total = total + x * 6 + Counter105
    total = total + x * 7 + Counter105
    Call Print243_5(i) ' calls another
    mCount105 = mCount105 + 9
    total = total + x * 10 + Counter105
    total = total + x * 11 + Counter105
End Sub
