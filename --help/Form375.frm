VERSION 5.00
Begin VB.Form Form375
   Caption = "Form375"
   Icon = "Form375.frx":0000
End
Attribute VB_Name = "Form375"
Option Explicit
Declare Function GetTick375& Lib "kernel32" ()
Global Counter375 As Long
Global Const LIMIT375 = 100 ' upper bound
Dim mCount375 As Long, mName375$
Dim mGrid375(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine165_0(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Total62_38(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Total213_19(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Total375_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find149_29(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call LoadAll488_11(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Address479_39(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub SubTotal375_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub5_34(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Print78_2(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call FindNext403_16(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Load375_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub414_21(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call LoadAll282_13(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call SubTotal302_15(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total293_23(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Total221_35(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call LoadAll153_22(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub Print375_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine116_13(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call LoadAll451_36(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Add210_18(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub PrintLine375_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total489_7(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call AddItem133_24(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Add491_1(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Find375_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total386_14(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call PrintLine112_17(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call FindNext479_0(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext201_26(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Print78_14(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call FindNext29_30(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Add375_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext404_27(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call SubTotal214_19(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call LoadAll154_33(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function AddItem375_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine497_28(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Total96_16(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Total481_27(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub Address375_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print246_14(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call AddItem274_39(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Address387_11(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine144_9(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Sub450_33(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Print471_5(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Total375_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load7_23(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call AddItem305_8(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call FindNext260_39(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub SubTotal375_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find78_28(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call AddItem65_32(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call SubTotal146_39(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Load375_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll236_35(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call FindNext393_2(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call LoadAll344_35(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal171_26(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Sub383_16(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Address77_21(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub Print375_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address434_12(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call FindNext38_33(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call PrintLine59_34(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub PrintLine375_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal169_28(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call FindNext197_18(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Sub406_5(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Find375_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address453_17(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call SubTotal290_3(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Sub285_30(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub143_28(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Print315_29(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Add98_22(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Add375_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll28_27(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Find396_34(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Address214_16(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function AddItem375_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find296_26(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call LoadAll77_26(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call FindNext369_2(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub Address375_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total329_11(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call PrintLine197_16(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Address375_23(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address119_27(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Print230_18(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Load307_35(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Total375_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total103_9(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Print210_14(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call AddItem383_26(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub SubTotal375_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add18_18(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Load135_27(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call FindNext145_10(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Load375_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total105_31(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call AddItem334_27(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call LoadAll150_13(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total284_32(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call SubTotal20_21(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Print34_22(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub Print375_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add228_36(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Add422_10(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Address288_26(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub PrintLine375_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll238_33(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call LoadAll261_34(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call SubTotal133_16(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Find375_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total280_24(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Print489_23(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Add362_34(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load336_18(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Load434_28(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call SubTotal171_38(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Add375_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem61_0(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call LoadAll410_29(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call FindNext344_15(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function AddItem375_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll387_4(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Add311_37(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Sub106_29(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub Address375_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll6_25(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call LoadAll47_20(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Find3_7(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load300_18(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Add160_8(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call PrintLine123_6(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Public Function Total375_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll109_30(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Sub1_2(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call AddItem335_26(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Function
Sub SubTotal375_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll252_7(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call Total186_34(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Load128_10(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
Private Sub Load375_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load156_18(i) ' calls another
    mCount375 = mCount375 + 1
    total = total + x * 2 + Counter375
    total = total + x * 3 + Counter375
    Call SubTotal495_2(i) ' calls another
    mCount375 = mCount375 + 5
    total = total + x * 6 + Counter375
    total = total + x * 7 + Counter375
    Call Add40_32(i) ' calls another
    mCount375 = mCount375 + 9
    total = total + x * 10 + Counter375
    total = total + x * 11 + Counter375
End Sub
