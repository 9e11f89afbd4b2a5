VERSION 5.00
Begin VB.Form Form205
   Caption = "Form205"
   Icon = "Form205.frx":0000
End
Attribute VB_Name = "Form205"
Option Explicit
Declare Function GetTick205& Lib "kernel32" ()
Global Counter205 As Long
Global Const LIMIT205 = 100 ' upper bound
Dim mCount205 As Long, mName205$
Dim mGrid205(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub299_16(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call SubTotal168_5(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call SubTotal353_12(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Address205_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load419_19(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Print192_20(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Address141_17(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Sub205_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address457_13(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call AddItem99_10(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Add227_1(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Total205_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub324_39(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Total40_24(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Load149_25(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total156_4(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call AddItem98_23(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Find465_37(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Load205_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total318_10(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Total86_38(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call PrintLine240_21(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub LoadAll205_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address434_36(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Print295_25(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Add127_29(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Print205_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine364_29(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Total178_6(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Add359_1(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address224_6(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call PrintLine364_29(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Load395_19(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Find205_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add180_24(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Print392_24(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Address489_17(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function FindNext205_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add28_32(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call SubTotal14_27(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Sub4_11(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Add205_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add250_26(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Load239_19(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Print157_19(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total202_6(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Sub161_22(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call FindNext430_37(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Address205_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add385_35(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call FindNext310_13(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Find367_27(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Sub205_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem203_14(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call AddItem367_18(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Find228_10(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Total205_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine281_28(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call SubTotal329_0(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call AddItem498_31(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address449_21(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Total70_30(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Address289_13(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Load205_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find68_38(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Address48_38(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Total270_22(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub LoadAll205_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine475_2(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call FindNext193_34(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Print496_28(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Print205_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print54_2(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Total1_39(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Find35_11(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print482_18(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Print475_1(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Address69_17(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Find205_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address190_16(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call FindNext493_22(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call LoadAll292_3(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function FindNext205_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address467_3(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Total314_14(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call FindNext316_31(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Add205_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext296_15(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Address53_9(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Total220_12(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem218_23(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call PrintLine134_31(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call LoadAll476_23(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Address205_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add74_22(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Print209_15(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call AddItem215_26(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Sub205_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load476_34(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call AddItem437_20(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Sub207_24(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Total205_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll224_11(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call LoadAll327_28(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Find447_31(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load234_0(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Total18_34(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Load338_16(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Load205_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load219_39(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Total386_14(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Load450_36(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub LoadAll205_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add82_26(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Find214_36(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call SubTotal314_3(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Print205_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem487_30(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call LoadAll374_17(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call LoadAll115_0(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load459_39(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call LoadAll361_30(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call PrintLine294_27(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Find205_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load375_27(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Sub214_29(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Load236_22(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function FindNext205_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total226_18(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call PrintLine270_39(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call AddItem163_18(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Add205_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find276_22(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Print135_5(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call FindNext449_30(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total375_37(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call FindNext420_23(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call PrintLine283_2(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Public Function Address205_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine133_32(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call Address335_39(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Sub17_34(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Function
Sub Sub205_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal298_31(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call PrintLine497_4(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Total461_23(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
Private Sub Total205_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print151_1(i) ' calls another
    mCount205 = mCount205 + 1
    total = total + x * 2 + Counter205
    total = total + x * 3 + Counter205
    Call AddItem493_36(i) ' calls another
    mCount205 = mCount205 + 5
    total = total + x * 6 + Counter205
    total = total + x * 7 + Counter205
    Call Add329_7(i) ' calls another
    mCount205 = mCount205 + 9
    total = total + x * 10 + Counter205
    total = total + x * 11 + Counter205
End Sub
