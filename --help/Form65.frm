VERSION 5.00
Begin VB.Form Form65
   Caption = "Form65"
   Icon = "Form65.frx":0000
End
Attribute VB_Name = "Form65"
Option Explicit
Declare Function GetTick65& Lib "kernel32" ()
Global Counter65 As Long
Global Const LIMIT65 = 100 ' upper bound
Dim mCount65 As Long, mName65$
Dim mGrid65(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub496_11(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Address456_38(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call PrintLine9_36(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Load65_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load196_2(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call LoadAll123_28(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Load171_3(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub LoadAll65_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub383_28(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call PrintLine388_5(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Address418_16(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Print65_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total49_15(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call SubTotal67_34(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call AddItem14_23(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub55_20(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Load89_1(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Load161_1(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub Find65_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print352_28(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call FindNext236_15(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Total259_21(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub FindNext65_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext294_5(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Add131_1(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Add109_23(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Add65_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem8_29(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total217_3(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call PrintLine44_13(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext213_14(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call LoadAll281_26(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Sub311_16(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Address65_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address86_0(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total124_0(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Print170_6(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Sub65_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load204_18(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Load294_0(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Load419_19(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub Total65_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub51_0(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total136_24(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Find206_8(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub321_6(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call SubTotal242_15(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call SubTotal201_8(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Load65_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print390_2(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Print14_6(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call AddItem224_17(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub LoadAll65_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine234_15(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Load281_25(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call SubTotal391_22(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Print65_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll484_39(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total356_32(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Add321_3(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add236_28(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total295_21(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Sub343_32(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub Find65_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add419_1(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total93_31(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Find82_12(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub FindNext65_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine355_2(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call SubTotal481_16(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Address144_2(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Add65_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print488_0(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total361_39(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Address75_23(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub215_16(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Load76_14(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Load99_39(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Address65_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find182_8(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call SubTotal427_10(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Find62_8(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Sub65_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext104_39(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Add212_4(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Load294_24(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub Total65_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add36_36(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Address299_15(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call LoadAll485_26(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine126_39(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call PrintLine328_29(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call PrintLine246_3(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Load65_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem107_14(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call AddItem294_19(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call AddItem444_25(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub LoadAll65_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print491_33(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call SubTotal249_8(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call LoadAll361_18(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Print65_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address279_35(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total138_10(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Total134_14(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total294_22(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call AddItem364_21(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Address152_18(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub Find65_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find472_6(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total144_16(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call PrintLine496_17(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub FindNext65_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add269_19(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call SubTotal271_10(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Total469_15(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Add65_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem27_10(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Sub86_13(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call LoadAll269_2(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine432_33(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Load40_14(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Print264_8(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Address65_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load186_24(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call SubTotal356_21(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call AddItem428_17(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Sub65_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total266_2(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total70_6(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Print490_34(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub Total65_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal446_27(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Address131_27(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Find463_3(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total213_31(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call PrintLine136_29(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call LoadAll133_18(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Public Function Load65_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load17_1(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Find403_27(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Find84_34(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Function
Sub LoadAll65_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext382_1(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call Total345_7(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Total104_32(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
Private Sub Print65_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find458_32(i) ' calls another
    mCount65 = mCount65 + 1
    total = total + x * 2 + Counter65
    total = total + x * 3 + Counter65
    Call LoadAll427_36(i) ' calls another
    mCount65 = mCount65 + 5
    total = total + x * 6 + Counter65
    total = total + x * 7 + Counter65
    Call Add486_6(i) ' calls another
    mCount65 = mCount65 + 9
    total = total + x * 10 + Counter65
    total = total + x * 11 + Counter65
End Sub
