VERSION 5.00
Begin VB.Form Form385
   Caption = "Form385"
   Icon = "Form385.frx":0000
End
Attribute VB_Name = "Form385"
Option Explicit
Declare Function GetTick385& Lib "kernel32" ()
Global Counter385 As Long
Global Const LIMIT385 = 100 ' upper bound
Dim mCount385 As Long, mName385$
Dim mGrid385(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub254_25(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call PrintLine93_0(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Find207_31(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Address385_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll159_16(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Address288_38(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call AddItem238_27(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Sub385_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total410_26(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Load424_2(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call SubTotal123_14(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Total385_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address202_16(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Sub229_2(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Sub96_3(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address16_10(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Add406_26(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call AddItem9_28(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Load385_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub357_18(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Sub39_12(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Find332_14(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub LoadAll385_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total84_4(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call AddItem239_2(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call LoadAll485_26(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Print385_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find129_13(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call LoadAll320_11(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Find191_35(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load194_16(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call PrintLine451_38(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Find206_32(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Find385_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total497_11(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Find472_18(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call PrintLine207_6(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function FindNext385_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem415_30(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Print63_5(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call AddItem82_39(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Add385_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address238_28(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call LoadAll177_34(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Total19_21(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine423_18(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Total326_14(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call SubTotal406_7(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Address385_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal439_22(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Add190_38(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Total291_25(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Sub385_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext143_36(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Print143_33(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Address226_28(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Total385_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine419_34(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Total382_30(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Find7_15(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print184_4(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call SubTotal430_19(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Find68_2(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Load385_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem360_13(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Find139_15(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Add179_1(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub LoadAll385_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem161_20(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Find174_4(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Load385_5(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Print385_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal448_37(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call PrintLine375_18(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call FindNext229_10(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find322_24(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call FindNext263_12(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Find479_35(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Find385_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print230_18(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call PrintLine153_0(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call SubTotal447_26(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function FindNext385_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load378_0(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Total444_4(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Sub109_26(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Add385_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address14_24(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Sub475_20(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call AddItem358_39(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine18_3(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Address322_4(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call AddItem164_5(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Address385_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load290_28(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call LoadAll412_27(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Print25_31(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Sub385_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address240_2(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Print164_24(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Sub351_24(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Total385_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total390_10(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Add320_4(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call SubTotal71_6(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext151_4(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Address216_2(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call PrintLine132_33(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Load385_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print23_33(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Find332_38(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Address490_4(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub LoadAll385_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find136_18(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Sub154_5(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Address190_16(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Print385_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load405_9(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Total362_2(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Sub350_37(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address260_30(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Address374_0(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call AddItem81_16(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Find385_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add181_35(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Find354_16(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call SubTotal479_18(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function FindNext385_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total49_15(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call SubTotal21_20(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call FindNext183_32(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Add385_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load370_8(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Total309_31(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Add367_17(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find187_27(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call FindNext433_34(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call SubTotal52_1(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Public Function Address385_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total137_11(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call PrintLine336_21(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Add102_18(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Function
Sub Sub385_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find260_2(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call SubTotal179_6(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call LoadAll188_11(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
Private Sub Total385_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem267_10(i) ' calls another
    mCount385 = mCount385 + 1
    total = total + x * 2 + Counter385
    total = total + x * 3 + Counter385
    Call Total4_12(i) ' calls another
    mCount385 = mCount385 + 5
    total = total + x * 6 + Counter385
    total = total + x * 7 + Counter385
    Call Add54_6(i) ' calls another
    mCount385 = mCount385 + 9
    total = total + x * 10 + Counter385
    total = total + x * 11 + Counter385
End Sub
