VERSION 5.00
Begin VB.Form Form410
   Caption = "Form410"
   Icon = "Form410.frx":0000
End
Attribute VB_Name = "Form410"
Option Explicit
Declare Function GetTick410& Lib "kernel32" ()
Global Counter410 As Long
Global Const LIMIT410 = 100 ' upper bound
Dim mCount410 As Long, mName410$
Dim mGrid410(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal245_24(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Find478_24(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call AddItem491_26(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Sub410_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add43_5(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Add356_16(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call FindNext405_26(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub Total410_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem385_0(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Add6_6(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Load96_6(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub SubTotal410_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total73_15(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call SubTotal170_27(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call LoadAll252_31(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem169_12(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Find85_33(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Total268_24(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub LoadAll410_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem348_37(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call LoadAll98_5(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call FindNext256_19(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub Print410_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address280_34(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Add189_3(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call PrintLine67_26(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function PrintLine410_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add448_8(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Sub122_25(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call AddItem79_6(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll158_17(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Add17_7(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Find131_11(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub FindNext410_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine18_3(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call SubTotal156_5(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Print105_23(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Add410_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add243_21(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Find485_17(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call SubTotal396_29(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub AddItem410_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll43_24(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Add418_38(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Sub321_6(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total415_9(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Address92_6(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Total204_4(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Sub410_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine281_4(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call LoadAll252_19(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call SubTotal14_39(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub Total410_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal392_21(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call SubTotal317_36(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call AddItem489_28(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub SubTotal410_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll220_15(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call FindNext26_21(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Print427_13(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add284_4(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Sub283_8(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Print155_9(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub LoadAll410_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find110_20(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Add262_38(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Sub345_30(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub Print410_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine239_22(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Print114_14(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Print102_14(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function PrintLine410_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print458_6(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Total297_7(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call FindNext284_39(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll326_29(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Add492_24(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call SubTotal278_3(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub FindNext410_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem369_16(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Total448_0(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call LoadAll245_38(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Add410_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load80_34(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call PrintLine321_36(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call LoadAll198_25(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub AddItem410_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext403_28(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Add490_38(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Load29_25(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll458_5(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Find180_34(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call PrintLine321_12(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Sub410_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total495_25(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Find362_20(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call LoadAll244_15(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub Total410_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add40_20(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call LoadAll269_2(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Sub274_17(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub SubTotal410_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll478_9(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call PrintLine477_12(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Load300_18(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub57_6(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call SubTotal191_30(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Print87_17(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub LoadAll410_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal461_36(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Add400_32(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Sub450_33(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub Print410_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add335_13(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Find246_28(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call AddItem218_11(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function PrintLine410_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext132_35(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Sub156_15(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Add52_20(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll196_3(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Find431_23(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Total122_38(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub FindNext410_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add182_10(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Sub452_19(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Find481_21(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Add410_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find362_8(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call AddItem401_32(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Address108_26(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub AddItem410_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load53_25(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Load303_3(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call AddItem434_11(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem372_25(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call FindNext254_33(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Load397_29(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Public Function Sub410_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print4_28(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call Load243_39(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call AddItem494_23(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Function
Sub Total410_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print348_20(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call FindNext123_8(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Total362_26(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
Private Sub SubTotal410_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add65_19(i) ' calls another
    mCount410 = mCount410 + 1
    total = total + x * 2 + Counter410
    total = total + x * 3 + Counter410
    Call PrintLine470_19(i) ' calls another
    mCount410 = mCount410 + 5
    total = total + x * 6 + Counter410
    total = total + x * 7 + Counter410
    Call Print187_13(i) ' calls another
    mCount410 = mCount410 + 9
    total = total + x * 10 + Counter410
    total = total + x * 11 + Counter410
End Sub
