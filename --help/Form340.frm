VERSION 5.00
Begin VB.Form Form340
   Caption = "Form340"
   Icon = "Form340.frx":0000
End
Attribute VB_Name = "Form340"
Option Explicit
Declare Function GetTick340& Lib "kernel32" ()
Global Counter340 As Long
Global Const LIMIT340 = 100 ' upper bound
Dim mCount340 As Long, mName340$
Dim mGrid340(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load173_25(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Load135_15(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call PrintLine162_3(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function SubTotal340_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total13_39(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call FindNext282_29(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call LoadAll329_2(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Load340_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total387_1(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Print277_19(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Sub276_39(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub LoadAll340_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem437_8(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Find22_24(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Find451_27(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub478_5(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Add340_32(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Total331_21(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub PrintLine340_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add409_11(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call FindNext136_31(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Sub65_22(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub Find340_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find187_27(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call AddItem164_29(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call AddItem110_35(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function FindNext340_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal225_20(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Find480_22(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call SubTotal214_19(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine270_3(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call LoadAll388_39(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call PrintLine175_26(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub AddItem340_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext278_9(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Find401_29(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call PrintLine82_11(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function Address340_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal404_33(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call PrintLine33_36(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Sub325_2(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Sub340_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total417_7(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call AddItem258_7(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call PrintLine181_8(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem186_19(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call SubTotal59_6(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Print167_33(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function SubTotal340_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll67_24(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call PrintLine432_21(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Total246_34(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Load340_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add441_27(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Load432_6(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Sub378_33(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub LoadAll340_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll485_38(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Print257_39(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call AddItem321_16(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext459_32(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Add454_38(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call AddItem144_25(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub PrintLine340_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address228_26(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Load89_37(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Load449_37(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub Find340_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total305_23(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Sub101_34(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Load210_0(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function FindNext340_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem152_29(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call AddItem87_34(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call AddItem299_14(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub197_22(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Add277_23(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call LoadAll468_31(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub AddItem340_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub318_9(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Find443_11(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Find432_10(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function Address340_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address27_23(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Total453_31(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Add91_17(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Sub340_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal360_5(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Address420_26(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Address386_24(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add205_35(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Address131_15(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call LoadAll0_7(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function SubTotal340_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find131_35(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Address184_10(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Add383_13(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Load340_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext228_11(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call PrintLine34_23(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call PrintLine270_3(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub LoadAll340_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem94_27(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Address34_16(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call FindNext47_36(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll43_12(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call PrintLine154_23(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Print368_36(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub PrintLine340_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub276_39(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call SubTotal344_9(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call AddItem294_7(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub Find340_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address328_34(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call LoadAll114_37(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Total443_29(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function FindNext340_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll118_33(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call FindNext64_31(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call PrintLine171_6(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll194_29(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call FindNext70_13(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call AddItem10_39(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub AddItem340_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub139_20(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Sub152_19(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Address204_2(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function Address340_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal367_10(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call FindNext392_27(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call FindNext327_20(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Sub340_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address144_38(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call AddItem23_26(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call Print117_11(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub467_4(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call FindNext456_35(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call SubTotal485_24(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Public Function SubTotal340_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find18_28(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call AddItem270_7(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call PrintLine216_33(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Function
Sub Load340_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal155_30(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call PrintLine352_5(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call PrintLine227_22(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
Private Sub LoadAll340_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address13_1(i) ' calls another
    mCount340 = mCount340 + 1
    total = total + x * 2 + Counter340
    total = total + x * 3 + Counter340
    Call Add352_8(i) ' calls another
    mCount340 = mCount340 + 5
    total = total + x * 6 + Counter340
    total = total + x * 7 + Counter340
    Call FindNext172_7(i) ' calls another
    mCount340 = mCount340 + 9
    total = total + x * 10 + Counter340
    total = total + x * 11 + Counter340
End Sub
