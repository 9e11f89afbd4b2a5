VERSION 5.00
Begin VB.Form Form435
   Caption = "Form435"
   Icon = "Form435.frx":0000
End
Attribute VB_Name = "Form435"
Option Explicit
Declare Function GetTick435& Lib "kernel32" ()
Global Counter435 As Long
Global Const LIMIT435 = 100 ' upper bound
Dim mCount435 As Long, mName435$
Dim mGrid435(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext167_12(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call LoadAll56_11(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Print0_8(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Total435_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine229_32(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Load88_14(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Add21_15(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub SubTotal435_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load134_4(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Find454_24(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call SubTotal81_8(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Load435_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address134_0(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call LoadAll279_28(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call FindNext421_34(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load313_29(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call LoadAll472_27(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Sub151_20(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub Print435_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub392_19(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Print310_10(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call FindNext150_17(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub PrintLine435_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find0_22(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call PrintLine150_27(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Print355_37(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Find435_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print208_16(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Total74_2(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Find343_39(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total273_19(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Find333_37(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Address285_5(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Add435_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add134_10(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call LoadAll6_37(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call FindNext385_34(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function AddItem435_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total438_22(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Total150_34(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Find411_19(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub Address435_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find323_35(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Add413_31(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call AddItem357_16(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find391_39(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Add125_7(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call AddItem227_26(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Total435_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem308_17(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Load389_13(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Total238_18(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub SubTotal435_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address163_7(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Add184_32(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call PrintLine365_16(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Load435_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem272_17(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call FindNext108_35(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call LoadAll271_24(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find426_4(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Sub201_30(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Add165_27(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub Print435_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address252_38(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Sub162_33(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call FindNext193_22(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub PrintLine435_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add378_6(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Sub138_33(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call SubTotal182_3(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Find435_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll303_28(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Load242_16(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call SubTotal46_7(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub422_1(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Add316_8(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call FindNext165_2(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Add435_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address306_32(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call PrintLine256_5(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call LoadAll394_9(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function AddItem435_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find153_1(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Address130_4(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Sub182_37(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub Address435_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub421_2(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Address225_29(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call SubTotal310_7(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address281_33(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Find168_10(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Address330_20(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Total435_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext219_20(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Print305_3(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Total352_36(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub SubTotal435_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add493_11(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Find455_35(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Find324_22(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Load435_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext373_10(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call SubTotal213_8(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call PrintLine27_6(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total181_15(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Add169_23(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call SubTotal242_27(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub Print435_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total203_5(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Find158_32(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call LoadAll358_9(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub PrintLine435_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine303_30(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call PrintLine104_25(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call FindNext475_16(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Find435_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find325_33(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Find476_2(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call AddItem481_36(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll484_39(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Total232_12(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Add421_23(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Add435_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address205_13(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call PrintLine153_0(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Add434_34(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function AddItem435_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find145_33(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call FindNext92_27(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Print330_2(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub Address435_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total304_0(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call LoadAll413_2(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call SubTotal43_34(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine64_17(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Load75_39(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call Sub413_34(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Public Function Total435_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext496_7(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call PrintLine498_15(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call FindNext286_25(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Function
Sub SubTotal435_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print76_28(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Find141_13(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call AddItem326_23(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
Private Sub Load435_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine43_2(i) ' calls another
    mCount435 = mCount435 + 1
    total = total + x * 2 + Counter435
    total = total + x * 3 + Counter435
    Call Total314_38(i) ' calls another
    mCount435 = mCount435 + 5
    total = total + x * 6 + Counter435
    total = total + x * 7 + Counter435
    Call FindNext41_30(i) ' calls another
    mCount435 = mCount435 + 9
    total = total + x * 10 + Counter435
    total = total + x * 11 + Counter435
End Sub
