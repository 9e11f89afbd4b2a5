VERSION 5.00
Begin VB.Form Form170
   Caption = "Form170"
   Icon = "Form170.frx":0000
End
Attribute VB_Name = "Form170"
Option Explicit
Declare Function GetTick170& Lib "kernel32" ()
Global Counter170 As Long
Global Const LIMIT170 = 100 ' upper bound
Dim mCount170 As Long, mName170$
Dim mGrid170(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine229_8(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Find283_15(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Load144_30(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Sub170_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine436_17(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Sub127_32(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Print320_12(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub Total170_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub81_18(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Print450_38(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call PrintLine220_29(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub SubTotal170_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address418_4(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Add184_8(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Find355_27(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load39_27(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Total292_12(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Total14_38(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub LoadAll170_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine300_9(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call FindNext421_10(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call PrintLine426_27(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub Print170_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add47_37(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call SubTotal63_38(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call LoadAll408_7(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function PrintLine170_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load337_5(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Load110_28(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call AddItem148_9(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address271_7(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Address358_16(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Sub38_13(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub FindNext170_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load450_36(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Sub374_13(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Total348_16(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Add170_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine132_9(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call FindNext375_32(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call SubTotal227_6(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub AddItem170_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll328_3(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call AddItem231_34(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call FindNext289_10(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find214_0(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Address292_10(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call FindNext157_22(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Sub170_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print486_26(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call SubTotal302_3(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Sub118_5(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub Total170_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem301_36(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Sub481_14(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Address175_19(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub SubTotal170_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add480_36(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Sub422_13(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Print487_13(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add227_25(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call PrintLine43_38(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call LoadAll365_26(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub LoadAll170_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address289_1(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call PrintLine471_30(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Total302_14(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub Print170_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total495_1(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Load182_4(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call SubTotal483_26(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function PrintLine170_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem271_30(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Total256_0(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Print340_28(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find18_4(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Sub198_21(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Load433_17(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub FindNext170_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load428_34(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Address103_19(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Address475_19(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Add170_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll401_38(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Sub111_0(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Load432_18(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub AddItem170_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address39_23(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call AddItem34_3(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call AddItem334_27(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address365_9(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Find272_26(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call PrintLine33_36(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Sub170_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add189_3(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call LoadAll230_17(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Add44_16(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub Total170_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address376_10(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call LoadAll60_31(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Load242_4(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub SubTotal170_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add156_0(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call SubTotal30_35(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Sub193_14(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal58_19(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Find485_29(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call PrintLine364_17(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub LoadAll170_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine178_23(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Find22_0(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Print441_11(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub Print170_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address157_1(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call AddItem483_10(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Find458_20(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function PrintLine170_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll231_16(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Sub448_11(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Address408_2(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext94_13(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Address468_2(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call AddItem432_25(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub FindNext170_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem470_35(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Address244_34(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call AddItem364_21(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Add170_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal280_37(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Address54_32(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Sub353_22(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub AddItem170_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total293_11(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Address407_27(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Print55_37(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add377_31(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call Sub109_38(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Print301_7(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Public Function Sub170_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub464_7(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call SubTotal195_14(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Add140_16(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Function
Sub Total170_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub369_6(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call FindNext174_17(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Add126_18(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
Private Sub SubTotal170_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub232_35(i) ' calls another
    mCount170 = mCount170 + 1
    total = total + x * 2 + Counter170
    total = total + x * 3 + Counter170
    Call LoadAll184_27(i) ' calls another
    mCount170 = mCount170 + 5
    total = total + x * 6 + Counter170
    total = total + x * 7 + Counter170
    Call Sub343_20(i) ' calls another
    mCount170 = mCount170 + 9
    total = total + x * 10 + Counter170
    total = total + x * 11 + Counter170
End Sub
