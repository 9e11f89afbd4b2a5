VERSION 5.00
Begin VB.Form Form310
   Caption = "Form310"
   Icon = "Form310.frx":0000
End
Attribute VB_Name = "Form310"
Option Explicit
Declare Function GetTick310& Lib "kernel32" ()
Global Counter310 As Long
Global Const LIMIT310 = 100 ' upper bound
Dim mCount310 As Long, mName310$
Dim mGrid310(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print289_7(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add243_33(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call FindNext318_29(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function FindNext310_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find295_27(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Load274_32(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Load313_29(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Add310_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load241_17(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call AddItem227_26(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Address87_23(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub AddItem310_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem84_37(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add76_8(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call LoadAll18_37(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext300_23(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add294_6(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Sub347_4(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Sub310_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load383_19(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call FindNext298_37(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call LoadAll176_11(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub Total310_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total63_25(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Find407_11(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call LoadAll257_14(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function SubTotal310_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal166_7(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Load330_24(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Load230_16(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub413_10(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Find429_1(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call PrintLine387_6(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub LoadAll310_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine396_21(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add102_30(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Total307_9(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function Print310_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total346_18(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add495_21(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call AddItem323_38(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub PrintLine310_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem235_6(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Sub454_29(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call LoadAll370_9(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add405_3(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add226_14(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call PrintLine371_22(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function FindNext310_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print29_15(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call SubTotal207_2(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Print270_26(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Add310_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load426_12(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Sub257_10(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Total165_7(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub AddItem310_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine240_9(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Address435_23(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call FindNext157_34(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total112_12(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call SubTotal407_30(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call PrintLine103_14(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Sub310_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add136_8(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call FindNext181_34(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call FindNext442_13(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub Total310_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub494_1(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Total373_39(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Print328_28(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function SubTotal310_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine83_22(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call AddItem195_10(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call LoadAll21_22(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load32_22(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Total294_22(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call FindNext429_38(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub LoadAll310_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem302_35(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call PrintLine370_11(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Total3_13(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function Print310_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load483_3(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add13_23(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call AddItem379_30(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub PrintLine310_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine235_26(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call PrintLine346_23(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call LoadAll23_20(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub130_17(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call PrintLine77_16(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Address421_1(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function FindNext310_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load161_1(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Find20_38(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call FindNext274_1(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Add310_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add190_2(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call SubTotal456_29(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Find213_1(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub AddItem310_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print253_19(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call AddItem454_27(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Print74_18(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub170_37(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call LoadAll484_27(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call AddItem185_8(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Sub310_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal73_16(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Sub173_22(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call PrintLine494_31(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub Total310_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal89_24(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Sub294_9(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Address83_27(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function SubTotal310_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add319_17(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Print202_10(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call AddItem362_35(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine487_26(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call PrintLine47_10(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call SubTotal461_24(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub LoadAll310_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address294_32(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call SubTotal30_23(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Find207_19(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function Print310_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext420_35(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call PrintLine488_37(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call LoadAll257_38(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub PrintLine310_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem166_3(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add473_19(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Find495_19(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total164_32(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Find216_34(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call LoadAll113_2(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Public Function FindNext310_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address351_23(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Load460_2(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call LoadAll28_39(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Function
Sub Add310_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add68_4(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add99_9(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call SubTotal53_24(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
Private Sub AddItem310_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load64_38(i) ' calls another
    mCount310 = mCount310 + 1
    total = total + x * 2 + Counter310
    total = total + x * 3 + Counter310
    Call Add449_19(i) ' calls another
    mCount310 = mCount310 + 5
    total = total + x * 6 + Counter310
    total = total + x * 7 + Counter310
    Call Find214_24(i) ' calls another
    mCount310 = mCount310 + 9
    total = total + x * 10 + Counter310
    total = total + x * 11 + Counter310
End Sub
