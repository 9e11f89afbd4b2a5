VERSION 5.00
Begin VB.Form Form425
   Caption = "Form425"
   Icon = "Form425.frx":0000
End
Attribute VB_Name = "Form425"
Option Explicit
Declare Function GetTick425& Lib "kernel32" ()
Global Counter425 As Long
Global Const LIMIT425 = 100 ' upper bound
Dim mCount425 As Long, mName425$
Dim mGrid425(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load376_38(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Load293_25(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Address369_17(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Load425_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address83_27(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call PrintLine405_0(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call AddItem71_14(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub LoadAll425_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address448_22(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Address287_3(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call PrintLine107_22(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Print425_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print428_36(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call PrintLine409_20(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Load348_30(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total148_12(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Total350_2(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Add45_39(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub Find425_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total25_3(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Sub470_13(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call PrintLine222_27(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub FindNext425_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine284_13(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call LoadAll141_34(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Add60_12(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Add425_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add342_18(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Find213_1(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call AddItem321_28(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal367_22(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Total445_3(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Find86_32(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Address425_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total9_7(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call FindNext368_27(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Load193_29(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Sub425_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address315_35(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Add397_11(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call FindNext496_7(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub Total425_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub259_8(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Add458_10(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call SubTotal232_1(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address217_25(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call AddItem482_23(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Sub473_22(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Load425_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total316_36(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call LoadAll386_5(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Sub338_1(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub LoadAll425_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load326_16(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Print423_5(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call PrintLine343_2(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Print425_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub376_23(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Print401_3(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Total315_25(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find228_22(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Total168_28(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Load317_13(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub Find425_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal219_2(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Address226_16(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call AddItem63_34(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub FindNext425_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find438_4(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call PrintLine489_24(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call LoadAll318_37(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Add425_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find279_19(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call AddItem155_2(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call AddItem466_39(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext407_0(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call LoadAll303_16(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call LoadAll425_2(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Address425_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add96_12(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Sub382_29(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call FindNext35_36(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Sub425_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add485_19(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Sub244_35(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Address373_1(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub Total425_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total205_39(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call LoadAll261_10(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call PrintLine355_14(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add338_22(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Find419_11(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Print477_35(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Load425_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub290_13(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call LoadAll349_30(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Sub288_15(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub LoadAll425_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load20_22(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call SubTotal14_27(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call LoadAll53_2(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Print425_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add55_5(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Sub288_27(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Add110_34(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal159_26(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Add478_2(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Total250_18(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub Find425_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem163_18(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Address293_33(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call SubTotal70_19(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub FindNext425_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal210_35(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call LoadAll31_24(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Total433_39(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Add425_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal83_30(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call AddItem294_31(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Sub421_26(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext10_1(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call LoadAll237_22(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Sub16_35(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Address425_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total268_24(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call FindNext14_21(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call PrintLine67_14(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Sub425_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext353_6(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call SubTotal10_7(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call PrintLine361_8(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub Total425_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add300_36(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Sub277_14(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Find354_28(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address492_38(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call SubTotal302_27(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call Print146_30(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Public Function Load425_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print109_19(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Find168_10(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call SubTotal98_39(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Function
Sub LoadAll425_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add239_37(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call Print435_29(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call PrintLine329_4(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
Private Sub Print425_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal230_27(i) ' calls another
    mCount425 = mCount425 + 1
    total = total + x * 2 + Counter425
    total = total + x * 3 + Counter425
    Call AddItem361_24(i) ' calls another
    mCount425 = mCount425 + 5
    total = total + x * 6 + Counter425
    total = total + x * 7 + Counter425
    Call FindNext369_14(i) ' calls another
    mCount425 = mCount425 + 9
    total = total + x * 10 + Counter425
    total = total + x * 11 + Counter425
End Sub
