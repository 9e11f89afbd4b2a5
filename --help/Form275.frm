VERSION 5.00
Begin VB.Form Form275
   Caption = "Form275"
   Icon = "Form275.frx":0000
End
Attribute VB_Name = "Form275"
Option Explicit
Declare Function GetTick275& Lib "kernel32" ()
Global Counter275 As Long
Global Const LIMIT275 = 100 ' upper bound
Dim mCount275 As Long, mName275$
Dim mGrid275(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find236_38(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Total381_7(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call AddItem260_29(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Add275_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext153_2(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Print275_21(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call PrintLine350_7(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub AddItem275_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add310_2(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Load198_12(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call AddItem421_36(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Address275_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find88_30(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Sub258_21(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call PrintLine86_7(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load363_39(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call LoadAll444_7(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Sub27_0(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub Total275_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total226_18(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Load309_9(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Total339_13(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub SubTotal275_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add483_21(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Load63_3(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Total322_30(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Load275_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext256_31(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Load77_13(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call SubTotal416_9(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find12_34(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Total105_7(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call FindNext354_5(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Print275_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load267_15(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Address105_5(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Find373_21(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function PrintLine275_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find215_11(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Find404_26(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Address116_18(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub Find275_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll324_19(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call SubTotal200_21(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call LoadAll461_38(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add142_38(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Address55_7(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call SubTotal256_37(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Add275_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem247_6(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call LoadAll352_27(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Sub405_30(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub AddItem275_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address358_4(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Print306_2(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call PrintLine173_4(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Address275_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem413_8(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call LoadAll161_2(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call LoadAll233_26(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print286_10(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call SubTotal373_16(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call AddItem103_18(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub Total275_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine349_20(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call PrintLine285_0(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call SubTotal124_37(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub SubTotal275_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load330_24(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Address116_18(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Total241_3(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Load275_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine202_11(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Total440_32(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Print3_5(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext206_33(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Total200_20(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Sub149_22(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Print275_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem293_8(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Address491_27(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Address22_16(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function PrintLine275_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load21_33(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call SubTotal341_12(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Total383_29(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub Find275_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine2_31(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call PrintLine9_12(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call PrintLine150_39(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print113_27(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call FindNext181_10(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call SubTotal182_27(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Add275_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub417_6(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call LoadAll345_34(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Add399_33(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub AddItem275_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub305_10(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Add433_35(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Address55_31(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Address275_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load295_11(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Find229_9(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Sub97_26(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub71_4(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call PrintLine278_19(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Address14_24(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub Total275_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print308_36(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Add10_14(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call FindNext41_18(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub SubTotal275_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal124_13(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call LoadAll221_26(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call PrintLine333_36(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Load275_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add395_25(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Add426_18(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call AddItem286_27(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal237_32(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Address419_3(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call AddItem492_25(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Print275_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal47_30(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call PrintLine495_30(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Load256_26(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function PrintLine275_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem135_10(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Total254_38(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call AddItem296_5(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub Find275_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll346_21(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Print129_11(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Add178_2(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load117_21(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Add389_19(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Add129_15(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Public Function Add275_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub461_10(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Find346_24(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Sub95_28(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Function
Sub AddItem275_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add331_5(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Print307_1(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Find346_36(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
Private Sub Address275_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal157_4(i) ' calls another
    mCount275 = mCount275 + 1
    total = total + x * 2 + Counter275
    total = total + x * 3 + Counter275
    Call Total10_6(i) ' calls another
    mCount275 = mCount275 + 5
    total = total + x * 6 + Counter275
    total = total + x * 7 + Counter275
    Call Total124_36(i) ' calls another
    mCount275 = mCount275 + 9
    total = total + x * 10 + Counter275
    total = total + x * 11 + Counter275
End Sub
