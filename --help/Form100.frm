VERSION 5.00
Begin VB.Form Form100
   Caption = "Form100"
   Icon = "Form100.frx":0000
End
Attribute VB_Name = "Form100"
Option Explicit
Declare Function GetTick100& Lib "kernel32" ()
Global Counter100 As Long
Global Const LIMIT100 = 100 ' upper bound
Dim mCount100 As Long, mName100$
Dim mGrid100(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub190_17(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Address119_3(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Sub223_20(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function SubTotal100_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext98_21(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Load304_26(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Load19_35(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Load100_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine259_26(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Address255_11(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Print72_20(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub LoadAll100_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load146_16(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call SubTotal47_30(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Find337_21(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub324_3(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Total245_35(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call PrintLine42_3(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub PrintLine100_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub208_23(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Print375_5(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call LoadAll172_15(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub Find100_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load40_14(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Add308_4(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Find194_32(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function FindNext100_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem428_29(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Address322_4(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call LoadAll193_30(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total201_31(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Address114_20(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Address229_25(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub AddItem100_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load468_18(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Load403_23(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call PrintLine225_36(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function Address100_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal262_31(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Address249_5(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Add399_9(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Sub100_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll198_13(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call SubTotal136_37(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call SubTotal465_32(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext311_36(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Total18_34(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call LoadAll13_6(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function SubTotal100_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine97_20(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Sub316_23(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Total434_2(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Load100_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem228_1(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call AddItem414_19(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Add221_31(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub LoadAll100_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address1_25(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Sub366_21(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Address288_2(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub391_32(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Load13_17(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call PrintLine41_16(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub PrintLine100_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find481_9(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Sub333_6(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Find25_21(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub Find100_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add211_5(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Find348_22(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Print421_7(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function FindNext100_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll328_39(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Sub451_8(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Sub136_11(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address176_18(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Find306_28(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Total233_35(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub AddItem100_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext130_37(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call LoadAll53_2(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Load430_32(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function Address100_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add156_24(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Add27_9(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call AddItem204_25(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Sub100_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load281_25(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Sub76_11(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Load469_17(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total248_8(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call AddItem65_20(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Find148_30(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function SubTotal100_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal280_37(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Find407_23(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call FindNext109_34(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Load100_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address468_2(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call FindNext490_37(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Add297_3(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub LoadAll100_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add388_20(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Find56_2(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Find411_7(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find404_2(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Sub367_32(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call PrintLine56_1(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub PrintLine100_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine429_36(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Add143_1(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call SubTotal194_27(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub Find100_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal173_12(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call FindNext443_12(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Load421_5(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function FindNext100_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub222_21(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Sub43_20(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call AddItem479_26(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find188_14(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Address282_20(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Address496_34(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub AddItem100_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll364_27(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Find309_1(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Load147_39(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function Address100_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine499_26(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Sub41_10(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call SubTotal455_6(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Sub100_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem168_25(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call AddItem6_7(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Print154_34(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total379_33(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Find300_34(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call FindNext54_5(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Public Function SubTotal100_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address95_15(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Print185_3(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Sub422_13(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Function
Sub Load100_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub93_18(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call LoadAll376_39(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Sub388_11(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
Private Sub LoadAll100_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load56_34(i) ' calls another
    mCount100 = mCount100 + 1
    total = total + x * 2 + Counter100
    total = total + x * 3 + Counter100
    Call Print189_35(i) ' calls another
    mCount100 = mCount100 + 5
    total = total + x * 6 + Counter100
    total = total + x * 7 + Counter100
    Call Print77_39(i) ' calls another
    mCount100 = mCount100 + 9
    total = total + x * 10 + Counter100
    total = total + x * 11 + Counter100
End Sub
