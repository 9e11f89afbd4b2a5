VERSION 5.00
Begin VB.Form Form215
   Caption = "Form215"
   Icon = "Form215.frx":0000
End
Attribute VB_Name = "Form215"
Option Explicit
Declare Function GetTick215& Lib "kernel32" ()
Global Counter215 As Long
Global Const LIMIT215 = 100 ' upper bound
Dim mCount215 As Long, mName215$
Dim mGrid215(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add45_39(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Total59_5(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call LoadAll141_34(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Add215_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load50_28(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Total278_26(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Sub246_33(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub AddItem215_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine42_39(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call AddItem145_0(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call LoadAll485_2(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Address215_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total243_37(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Address454_16(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call AddItem214_3(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub193_38(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call SubTotal316_25(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call LoadAll2_29(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub Total215_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext493_34(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call FindNext367_28(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Add497_19(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub SubTotal215_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem50_11(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call LoadAll484_27(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Load283_11(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Load215_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext95_36(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call FindNext292_19(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Address466_4(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem264_25(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Total476_8(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Load87_15(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Print215_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub182_13(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Address185_9(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call LoadAll138_13(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function PrintLine215_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine413_4(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call FindNext242_9(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Find160_6(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub Find215_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address359_27(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Add339_33(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call PrintLine71_10(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext266_9(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Sub462_33(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call SubTotal418_31(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Add215_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll402_25(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call SubTotal428_21(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call PrintLine293_16(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub AddItem215_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total314_14(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call PrintLine4_29(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Add259_29(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Address215_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal159_38(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call AddItem51_22(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call SubTotal146_39(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine405_0(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Add36_12(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call PrintLine126_39(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub Total215_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub184_35(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Sub35_4(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call PrintLine327_6(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub SubTotal215_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine246_39(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call LoadAll135_28(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call PrintLine256_5(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Load215_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll176_11(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Address198_32(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call LoadAll456_19(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print156_32(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call AddItem131_2(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call PrintLine222_27(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Print215_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub191_16(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call AddItem279_10(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Sub183_12(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function PrintLine215_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total283_9(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Find18_4(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call FindNext177_26(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub Find215_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total459_37(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Add396_24(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call PrintLine262_11(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal412_25(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Print113_15(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Sub275_28(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Add215_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load245_13(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Find143_35(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call SubTotal330_35(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub AddItem215_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total496_24(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Find417_13(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Print366_14(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Address215_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find213_13(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Sub446_13(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Find291_19(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load34_8(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call AddItem25_0(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Add190_14(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub Total215_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find426_28(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Print247_13(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Sub62_1(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub SubTotal215_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add239_1(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Address265_13(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call FindNext293_6(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Load215_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print51_17(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Address96_2(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Find276_34(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find290_32(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Address203_15(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call PrintLine369_24(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Print215_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll415_0(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call SubTotal81_8(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Load413_13(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function PrintLine215_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem84_25(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call FindNext202_1(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call PrintLine217_20(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub Find215_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find120_34(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call PrintLine399_30(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Load28_14(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext212_3(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Find490_24(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Sub184_23(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Public Function Add215_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address37_25(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call FindNext252_11(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Load100_26(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Function
Sub AddItem215_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print150_38(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call LoadAll279_28(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Load444_18(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
Private Sub Address215_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add199_17(i) ' calls another
    mCount215 = mCount215 + 1
    total = total + x * 2 + Counter215
    total = total + x * 3 + Counter215
    Call Add311_37(i) ' calls another
    mCount215 = mCount215 + 5
    total = total + x * 6 + Counter215
    total = total + x * 7 + Counter215
    Call Total423_1(i) ' calls another
    mCount215 = mCount215 + 9
    total = total + x * 10 + Counter215
    total = total + x * 11 + Counter215
End Sub
