VERSION 5.00
Begin VB.Form Form260
   Caption = "Form260"
   Icon = "Form260.frx":0000
End
Attribute VB_Name = "Form260"
Option Explicit
Declare Function GetTick260& Lib "kernel32" ()
Global Counter260 As Long
Global Const LIMIT260 = 100 ' upper bound
Dim mCount260 As Long, mName260$
Dim mGrid260(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total303_25(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call LoadAll85_30(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call AddItem437_32(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function PrintLine260_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address154_28(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call AddItem70_3(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Address100_34(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub Find260_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal149_12(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Load159_27(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call PrintLine149_4(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub FindNext260_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add82_38(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call PrintLine402_27(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Sub167_16(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal154_31(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Add317_7(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call FindNext285_38(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub AddItem260_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine162_15(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Add46_26(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call LoadAll167_8(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub Address260_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal13_16(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Add408_24(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Address1_25(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function Sub260_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll361_6(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Find194_20(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call LoadAll240_7(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print238_34(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call AddItem455_38(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call PrintLine124_5(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub SubTotal260_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address96_38(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Total399_25(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call SubTotal300_5(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function Load260_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load41_1(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Address55_19(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Load269_13(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub LoadAll260_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print344_0(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Total324_28(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Address205_37(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub183_12(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Total54_22(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Find57_25(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function PrintLine260_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub495_24(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call SubTotal143_6(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Address464_18(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub Find260_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print31_25(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call LoadAll202_33(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Load84_30(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub FindNext260_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal11_6(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Add269_19(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Add298_38(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine85_32(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Find376_30(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call AddItem284_17(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub AddItem260_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll207_16(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call PrintLine476_1(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Print245_27(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub Address260_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal110_39(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Sub385_26(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Total211_21(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function Sub260_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll16_3(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Add277_35(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Address161_21(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add372_12(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Address303_11(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Address372_2(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub SubTotal260_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address197_21(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Find43_3(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call LoadAll342_25(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function Load260_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal172_1(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Load267_3(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Add280_20(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub LoadAll260_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load300_18(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Load300_30(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Find29_29(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine296_1(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call AddItem471_34(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Address344_30(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function PrintLine260_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add271_17(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Print434_18(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Find463_15(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub Find260_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add426_30(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Address320_6(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Address445_37(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub FindNext260_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total143_29(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Load33_9(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Find62_20(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print82_10(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Add475_29(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call SubTotal163_10(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub AddItem260_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext80_15(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Find286_36(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call SubTotal495_14(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub Address260_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll467_8(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Load313_5(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Total408_16(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function Sub260_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext104_27(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Load399_39(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call FindNext51_20(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print197_3(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call FindNext164_39(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Load257_25(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub SubTotal260_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal220_37(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Load349_29(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Sub444_15(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function Load260_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext381_2(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call PrintLine36_21(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call LoadAll478_21(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub LoadAll260_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine470_19(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call LoadAll170_17(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Load385_29(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal134_27(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Find487_27(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call LoadAll288_31(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Public Function PrintLine260_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext377_6(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Address36_26(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call FindNext52_19(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Function
Sub Find260_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem433_0(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call AddItem100_21(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call AddItem340_33(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
Private Sub FindNext260_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total450_34(i) ' calls another
    mCount260 = mCount260 + 1
    total = total + x * 2 + Counter260
    total = total + x * 3 + Counter260
    Call Total494_14(i) ' calls another
    mCount260 = mCount260 + 5
    total = total + x * 6 + Counter260
    total = total + x * 7 + Counter260
    Call Load387_27(i) ' calls another
    mCount260 = mCount260 + 9
    total = total + x * 10 + Counter260
    total = total + x * 11 + Counter260
End Sub
