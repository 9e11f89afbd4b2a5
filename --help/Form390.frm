VERSION 5.00
Begin VB.Form Form390
   Caption = "Form390"
   Icon = "Form390.frx":0000
End
Attribute VB_Name = "Form390"
Option Explicit
Declare Function GetTick390& Lib "kernel32" ()
Global Counter390 As Long
Global Const LIMIT390 = 100 ' upper bound
Dim mCount390 As Long, mName390$
Dim mGrid390(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print100_28(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Print187_37(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call AddItem174_7(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function LoadAll390_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext98_9(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call LoadAll73_6(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Add372_12(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub Print390_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address472_10(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find468_34(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Sub20_19(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub PrintLine390_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address258_32(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find29_29(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call PrintLine343_38(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load488_10(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Address266_24(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Load209_25(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub FindNext390_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find381_13(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call FindNext150_29(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call PrintLine455_22(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub Add390_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address138_8(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Load215_31(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Sub26_25(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function AddItem390_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load89_13(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Total189_7(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Print449_39(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext4_31(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find418_36(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call LoadAll330_13(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub Sub390_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print192_32(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call FindNext115_28(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call SubTotal216_29(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function Total390_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem492_13(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Sub153_30(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Total25_27(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub SubTotal390_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal211_22(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find279_19(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Find468_22(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub411_12(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call AddItem376_9(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Total341_23(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function LoadAll390_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal217_28(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Print420_8(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call PrintLine187_38(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub Print390_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal432_29(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find115_15(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Add144_12(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub PrintLine390_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address337_13(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Total471_25(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Find445_21(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add25_23(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Print17_15(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Load166_20(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub FindNext390_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem459_22(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Sub119_28(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Total449_35(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub Add390_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total229_39(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call AddItem401_32(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Print311_21(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function AddItem390_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub113_34(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call LoadAll293_26(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Sub130_5(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find349_9(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Address23_3(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call LoadAll172_15(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub Sub390_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find189_13(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call LoadAll185_2(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call FindNext41_30(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function Total390_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address332_18(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Load167_31(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call FindNext0_23(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub SubTotal390_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub289_26(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find171_7(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Total342_34(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find29_17(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Total75_25(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Total487_33(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function LoadAll390_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub455_4(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Print414_14(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Address87_23(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub Print390_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem406_39(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find201_25(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Find154_24(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub PrintLine390_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address156_2(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find482_8(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Address433_37(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address38_24(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Total158_38(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Address160_34(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub FindNext390_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll321_10(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Print229_19(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Find6_4(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub Add390_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem298_39(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Sub448_11(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call FindNext298_37(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function AddItem390_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll294_13(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find435_7(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Load21_9(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add449_19(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call LoadAll243_4(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Total429_31(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub Sub390_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total449_35(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call PrintLine167_34(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Address106_28(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function Total390_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find28_30(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call FindNext271_16(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Find493_21(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub SubTotal390_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total390_34(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Print202_22(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call PrintLine61_20(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load366_36(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call PrintLine78_15(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Address0_26(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Public Function LoadAll390_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address209_9(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Find368_14(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Address472_22(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Function
Sub Print390_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load104_22(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call SubTotal86_27(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Load342_24(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
Private Sub PrintLine390_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find19_15(i) ' calls another
    mCount390 = mCount390 + 1
    total = total + x * 2 + Counter390
    total = total + x * 3 + Counter390
    Call Print256_28(i) ' calls another
    mCount390 = mCount390 + 5
    total = total + x * 6 + Counter390
    total = total + x * 7 + Counter390
    Call Address205_1(i) ' calls another
    mCount390 = mCount390 + 9
    total = total + x * 10 + Counter390
    total = total + x * 11 + Counter390
End Sub
