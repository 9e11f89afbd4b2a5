VERSION 5.00
Begin VB.Form Form20
   Caption = "Form20"
   Icon = "Form20.frx":0000
End
Attribute VB_Name = "Form20"
Option Explicit
Declare Function GetTick20& Lib "kernel32" ()
Global Counter20 As Long
Global Const LIMIT20 = 100 ' upper bound
Dim mCount20 As Long, mName20$
Dim mGrid20(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal323_6(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Add26_10(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call LoadAll46_9(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function PrintLine20_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print149_15(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Total178_18(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call LoadAll330_13(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub Find20_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total241_39(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call SubTotal321_20(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Load422_28(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub FindNext20_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total293_11(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call LoadAll269_26(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call PrintLine451_26(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total139_21(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call PrintLine133_32(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Print186_38(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub AddItem20_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add0_12(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call SubTotal26_39(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call FindNext491_36(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub Address20_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address276_26(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call AddItem443_14(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call AddItem170_35(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function Sub20_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext71_24(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Print287_33(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call AddItem359_26(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address329_21(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Load358_32(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call FindNext98_21(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub SubTotal20_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub451_32(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call PrintLine350_31(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Sub396_27(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function Load20_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add365_7(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call FindNext259_4(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Sub327_24(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub LoadAll20_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal409_16(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call LoadAll127_24(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call AddItem12_25(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address232_10(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call PrintLine65_28(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call FindNext491_24(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function PrintLine20_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print163_37(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Address182_24(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call PrintLine87_18(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub Find20_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print214_34(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call FindNext82_1(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Load104_34(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub FindNext20_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub205_38(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call PrintLine453_12(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Find189_25(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext407_36(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call LoadAll198_13(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Address251_15(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub AddItem20_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add246_30(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Print169_19(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Print68_12(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub Address20_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load464_22(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Address444_2(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call LoadAll283_0(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function Sub20_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add232_32(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Print463_13(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Address93_17(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext71_36(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Load499_11(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Load131_31(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub SubTotal20_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total452_8(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call LoadAll241_18(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Print417_23(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function Load20_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll471_4(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Sub395_4(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Load339_3(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub LoadAll20_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total135_1(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Address139_7(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call LoadAll209_14(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll132_19(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Address209_9(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Sub233_34(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function PrintLine20_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll410_17(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Print468_32(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Total428_8(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub Find20_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub51_24(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Sub394_17(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call AddItem179_38(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub FindNext20_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load281_25(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call AddItem335_2(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call SubTotal204_5(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total155_5(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call LoadAll17_2(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call FindNext358_13(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub AddItem20_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address445_25(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call SubTotal43_10(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call PrintLine378_39(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub Address20_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll342_1(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Add251_1(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Print231_17(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function Sub20_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print358_34(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Find188_14(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call LoadAll418_33(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address85_25(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call LoadAll55_24(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Find184_6(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub SubTotal20_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine316_5(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call FindNext287_24(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call SubTotal63_14(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function Load20_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total478_30(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Sub83_28(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Find456_34(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub LoadAll20_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load344_10(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call FindNext158_9(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call SubTotal446_27(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load457_5(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Add314_10(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Print226_22(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Public Function PrintLine20_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add109_11(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call AddItem48_1(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Sub434_13(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Function
Sub Find20_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print230_18(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Total279_25(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call PrintLine68_25(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
Private Sub FindNext20_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem434_35(i) ' calls another
    mCount20 = mCount20 + 1
    total = total + x * 2 + Counter20
    total = total + x * 3 + Counter20
    Call Add15_21(i) ' calls another
    mCount20 = mCount20 + 5
    total = total + x * 6 + Counter20
    total = total + x * 7 + Counter20
    Call Sub72_27(i) ' calls another
    mCount20 = mCount20 + 9
    total = total + x * 10 + Counter20
    total = total + x * 11 + Counter20
End Sub
