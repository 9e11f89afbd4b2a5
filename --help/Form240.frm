VERSION 5.00
Begin VB.Form Form240
   Caption = "Form240"
   Icon = "Form240.frx":0000
End
Attribute VB_Name = "Form240"
Option Explicit
Declare Function GetTick240& Lib "kernel32" ()
Global Counter240 As Long
Global Const LIMIT240 = 100 ' upper bound
Dim mCount240 As Long, mName240$
Dim mGrid240(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal475_34(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Print301_7(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Sub261_30(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function AddItem240_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find332_38(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call SubTotal151_22(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call FindNext248_39(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub Address240_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll478_33(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Find132_34(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Load345_9(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Sub240_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll147_4(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call AddItem185_32(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call FindNext352_7(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine329_4(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call FindNext475_16(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Total146_2(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub SubTotal240_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total109_39(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Address146_24(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call AddItem111_10(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Load240_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find444_34(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call LoadAll480_19(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Add304_20(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function LoadAll240_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine33_24(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call PrintLine137_4(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call FindNext251_36(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address46_16(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call PrintLine110_31(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Total472_36(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub PrintLine240_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext357_38(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Print498_2(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Total347_17(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function Find240_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub329_22(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call PrintLine234_3(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Address147_23(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub FindNext240_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address402_20(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Total40_24(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Sub155_16(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load279_39(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call FindNext406_13(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call AddItem181_12(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function AddItem240_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total287_17(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Find141_1(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Print37_19(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub Address240_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find190_36(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call FindNext23_36(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Sub433_38(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Sub240_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add304_20(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call SubTotal319_10(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Add332_28(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find466_0(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Find424_30(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call PrintLine166_11(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub SubTotal240_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem51_22(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call FindNext405_14(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call SubTotal196_1(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Load240_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total194_26(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Sub354_9(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Add226_38(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function LoadAll240_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load85_29(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Load287_19(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call LoadAll454_33(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext466_1(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Address165_17(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Print91_13(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub PrintLine240_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load272_10(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Add352_32(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Address65_33(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function Find240_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem398_35(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Sub24_15(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Find82_36(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub FindNext240_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load361_5(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call SubTotal233_24(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Address413_21(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal408_5(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Sub288_15(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Sub10_5(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function AddItem240_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal16_37(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Total187_9(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Add443_37(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub Address240_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address218_12(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Print18_2(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call FindNext371_12(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Sub240_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address219_35(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Load472_2(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Find421_33(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print212_12(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Sub157_2(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Load201_21(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub SubTotal240_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal82_19(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call AddItem268_21(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Print221_39(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Load240_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem321_4(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Sub48_39(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Print193_19(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function LoadAll240_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load489_9(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Add80_4(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call SubTotal286_31(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext405_26(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Add154_2(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Find21_25(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub PrintLine240_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total420_4(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Total422_14(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Find162_16(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function Find240_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine410_31(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Address431_3(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call FindNext151_4(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub FindNext240_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print337_19(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Total365_35(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call AddItem277_12(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find339_19(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call FindNext366_5(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Load366_0(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Public Function AddItem240_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll238_33(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Total9_7(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call PrintLine0_9(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Function
Sub Address240_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal353_12(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call Add362_34(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Add300_12(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
Private Sub Sub240_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find140_2(i) ' calls another
    mCount240 = mCount240 + 1
    total = total + x * 2 + Counter240
    total = total + x * 3 + Counter240
    Call LoadAll17_14(i) ' calls another
    mCount240 = mCount240 + 5
    total = total + x * 6 + Counter240
    total = total + x * 7 + Counter240
    Call Load450_0(i) ' calls another
    mCount240 = mCount240 + 9
    total = total + x * 10 + Counter240
    total = total + x * 11 + Counter240
End Sub
