VERSION 5.00
Begin VB.Form Form395
   Caption = "Form395"
   Icon = "Form395.frx":0000
End
Attribute VB_Name = "Form395"
Option Explicit
Declare Function GetTick395& Lib "kernel32" ()
Global Counter395 As Long
Global Const LIMIT395 = 100 ' upper bound
Dim mCount395 As Long, mName395$
Dim mGrid395(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub40_35(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call LoadAll492_7(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call AddItem388_33(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Add395_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find165_25(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Sub41_10(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Total431_5(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub AddItem395_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal476_9(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Find274_12(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Add360_12(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Address395_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem272_5(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call FindNext312_23(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Total431_29(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address397_13(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call FindNext156_35(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Address422_0(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub Total395_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll224_11(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call PrintLine294_39(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Sub84_27(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub SubTotal395_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load16_26(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call PrintLine414_27(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call SubTotal441_32(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Load395_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal111_26(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Total66_34(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call SubTotal280_37(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address451_31(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Sub369_30(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Sub361_26(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Print395_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find140_38(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Load87_39(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Sub316_35(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function PrintLine395_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address117_5(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Print371_9(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Print301_31(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub Find395_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub98_1(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call LoadAll244_15(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call AddItem421_36(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print374_30(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call SubTotal336_5(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call LoadAll61_18(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Add395_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load108_18(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Sub429_18(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Sub74_13(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub AddItem395_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address126_20(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Total198_22(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Address229_25(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Address395_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find222_28(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call LoadAll495_28(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Print292_4(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print149_3(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call PrintLine40_5(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Load486_12(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub Total395_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll55_36(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Address411_11(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Add267_33(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub SubTotal395_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find353_5(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Total128_32(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Load416_22(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Load395_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub243_36(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Add330_6(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call LoadAll258_25(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine186_27(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Address22_16(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Find175_39(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Print395_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print123_5(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Find472_6(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call LoadAll323_20(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function PrintLine395_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine82_23(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call FindNext274_1(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call LoadAll258_37(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub Find395_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem179_2(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Print498_2(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Address83_3(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll251_32(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Load321_33(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call SubTotal348_29(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Add395_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine392_1(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Total371_29(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call LoadAll144_31(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub AddItem395_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address459_35(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Load142_8(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Load244_38(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Address395_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load144_30(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Add221_19(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call AddItem476_29(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find304_30(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Find39_31(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call LoadAll15_4(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub Total395_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine246_15(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Find463_39(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Find402_4(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub SubTotal395_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll151_36(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call AddItem96_1(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Address258_20(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Load395_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find381_1(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Total100_12(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Address177_17(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address480_14(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Total373_27(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Load453_33(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Print395_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal271_22(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Sub162_21(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call AddItem224_5(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function PrintLine395_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load54_12(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Sub7_20(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Find174_28(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub Find395_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll108_7(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Add189_27(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call PrintLine280_17(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print334_10(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Total80_8(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call SubTotal22_19(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Public Function Add395_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add451_17(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Sub353_22(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Address30_8(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Function
Sub AddItem395_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal303_14(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call Sub99_24(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call PrintLine430_11(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
Private Sub Address395_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub144_39(i) ' calls another
    mCount395 = mCount395 + 1
    total = total + x * 2 + Counter395
    total = total + x * 3 + Counter395
    Call PrintLine436_5(i) ' calls another
    mCount395 = mCount395 + 5
    total = total + x * 6 + Counter395
    total = total + x * 7 + Counter395
    Call Address230_24(i) ' calls another
    mCount395 = mCount395 + 9
    total = total + x * 10 + Counter395
    total = total + x * 11 + Counter395
End Sub
