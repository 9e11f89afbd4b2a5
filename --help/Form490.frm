VERSION 5.00
Begin VB.Form Form490
   Caption = "Form490"
   Icon = "Form490.frx":0000
End
Attribute VB_Name = "Form490"
Option Explicit
Declare Function GetTick490& Lib "kernel32" ()
Global Counter490 As Long
Global Const LIMIT490 = 100 ' upper bound
Dim mCount490 As Long, mName490$
Dim mGrid490(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find226_24(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Add144_12(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call FindNext115_16(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function FindNext490_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total385_27(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Add329_19(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Sub398_1(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Add490_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext32_3(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Total25_27(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Add290_34(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub AddItem490_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add274_26(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call FindNext311_12(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call FindNext140_27(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal495_2(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Address245_33(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call AddItem300_13(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Sub490_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find187_39(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Add317_31(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Find225_37(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub Total490_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total246_10(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Add446_10(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Add72_0(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function SubTotal490_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext93_26(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call FindNext43_4(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Print243_29(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub281_10(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Sub130_5(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Total444_28(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub LoadAll490_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find10_36(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call AddItem462_19(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Load51_27(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function Print490_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print336_20(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Total444_16(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Add315_9(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub PrintLine490_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total245_11(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Sub318_33(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Address247_31(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext436_19(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call PrintLine306_3(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call PrintLine383_34(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function FindNext490_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine85_8(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Total239_5(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call PrintLine340_17(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Add490_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add411_21(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Sub59_16(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Load451_11(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub AddItem490_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal456_5(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Total456_16(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Total261_7(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext447_32(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Find487_27(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Sub403_32(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Sub490_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext446_33(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Load273_33(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call SubTotal123_26(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub Total490_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total420_16(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Find478_0(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Total325_3(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function SubTotal490_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print297_11(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call FindNext382_25(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call PrintLine392_25(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load135_3(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call FindNext491_24(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Sub374_13(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub LoadAll490_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem468_1(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call PrintLine188_1(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call FindNext67_16(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function Print490_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal213_32(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Find102_16(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Sub348_3(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub PrintLine490_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add103_5(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Print40_16(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Total317_11(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub55_20(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Find484_6(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Add239_37(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function FindNext490_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal67_34(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call PrintLine238_23(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call LoadAll49_30(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Add490_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find391_39(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Add207_9(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Print359_33(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub AddItem490_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address33_29(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Load138_12(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Address75_11(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total452_32(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call SubTotal454_19(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Total89_35(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Sub490_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem368_29(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call AddItem71_26(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Sub219_36(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub Total490_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find329_5(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Sub364_23(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call AddItem271_30(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function SubTotal490_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext264_35(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Find105_13(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Find296_26(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print321_35(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Sub224_7(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call AddItem151_30(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub LoadAll490_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address144_38(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Print479_9(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Add132_12(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function Print490_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext75_32(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Sub250_17(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Sub178_29(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub PrintLine490_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll311_20(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call FindNext1_22(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call PrintLine209_4(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add348_12(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Print27_29(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Sub153_18(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Public Function FindNext490_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext22_25(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call SubTotal172_25(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call LoadAll405_34(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Function
Sub Add490_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal394_7(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call Find100_30(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call PrintLine410_7(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
Private Sub AddItem490_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add336_0(i) ' calls another
    mCount490 = mCount490 + 1
    total = total + x * 2 + Counter490
    total = total + x * 3 + Counter490
    Call LoadAll308_23(i) ' calls another
    mCount490 = mCount490 + 5
    total = total + x * 6 + Counter490
    total = total + x * 7 + Counter490
    Call Sub247_8(i) ' calls another
    mCount490 = mCount490 + 9
    total = total + x * 10 + Counter490
    total = total + x * 11 + Counter490
End Sub
