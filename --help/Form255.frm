VERSION 5.00
Begin VB.Form Form255
   Caption = "Form255"
   Icon = "Form255.frx":0000
End
Attribute VB_Name = "Form255"
Option Explicit
Declare Function GetTick255& Lib "kernel32" ()
Global Counter255 As Long
Global Const LIMIT255 = 100 ' upper bound
Dim mCount255 As Long, mName255$
Dim mGrid255(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address132_2(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call PrintLine286_35(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call AddItem227_26(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Total255_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print58_10(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call LoadAll155_20(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Print110_6(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub SubTotal255_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total495_25(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Load289_29(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Address418_16(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Load255_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext237_2(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call FindNext453_14(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Load225_21(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem56_17(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Address369_29(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Find193_9(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub Print255_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem218_35(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call FindNext166_25(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Load136_26(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub PrintLine255_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total5_11(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Sub51_24(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Load432_18(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Find255_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print80_36(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call PrintLine378_27(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Add283_29(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext476_15(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Find7_3(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call PrintLine316_5(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Add255_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load498_12(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Sub65_34(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Add15_21(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function AddItem255_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal3_2(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Find432_22(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Address198_8(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub Address255_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal272_21(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Find247_15(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Add153_27(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub88_23(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Add147_9(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call SubTotal155_18(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Total255_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll255_4(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call AddItem303_22(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call AddItem240_13(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub SubTotal255_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print163_25(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Sub105_6(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Total219_1(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Load255_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total21_31(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call FindNext49_34(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call PrintLine172_17(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub307_8(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call AddItem263_38(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Total398_26(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub Print255_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find448_18(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Find104_38(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call LoadAll436_3(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub PrintLine255_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address327_11(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Load248_22(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Print391_25(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Find255_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal433_16(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Address289_25(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Address227_15(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll234_37(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Total415_21(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call PrintLine396_33(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Add255_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext95_36(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call FindNext434_33(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Find183_19(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function AddItem255_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext93_38(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call FindNext93_26(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call SubTotal320_21(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub Address255_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address438_20(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Total42_10(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Print46_10(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem398_35(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call FindNext133_10(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call FindNext263_24(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Total255_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print336_20(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call PrintLine341_28(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call AddItem32_5(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub SubTotal255_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address133_37(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call LoadAll403_36(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Address365_9(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Load255_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total301_39(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call FindNext479_36(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Address208_10(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem393_16(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call LoadAll57_34(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call FindNext408_11(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub Print255_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total423_25(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call SubTotal300_5(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call AddItem47_38(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub PrintLine255_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll96_7(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call FindNext93_2(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call SubTotal428_33(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Find255_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address373_13(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Total171_1(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Find307_27(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load479_7(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call AddItem202_27(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call PrintLine359_34(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Add255_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address465_17(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call PrintLine7_14(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call AddItem364_9(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function AddItem255_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem293_20(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Add163_17(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Total196_12(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub Address255_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem82_27(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Add93_27(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Sub42_33(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print16_4(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Add224_4(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call AddItem180_13(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Public Function Total255_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add347_37(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call AddItem384_13(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Load392_22(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Function
Sub SubTotal255_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add56_28(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call SubTotal305_0(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Find203_11(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
Private Sub Load255_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print50_18(i) ' calls another
    mCount255 = mCount255 + 1
    total = total + x * 2 + Counter255
    total = total + x * 3 + Counter255
    Call Address353_33(i) ' calls another
    mCount255 = mCount255 + 5
    total = total + x * 6 + Counter255
    total = total + x * 7 + Counter255
    Call Print491_21(i) ' calls another
    mCount255 = mCount255 + 9
    total = total + x * 10 + Counter255
    total = total + x * 11 + Counter255
End Sub
