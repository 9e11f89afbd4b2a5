VERSION 5.00
Begin VB.Form Form400
   Caption = "Form400"
   Icon = "Form400.frx":0000
End
Attribute VB_Name = "Form400"
Option Explicit
Declare Function GetTick400& Lib "kernel32" ()
Global Counter400 As Long
Global Const LIMIT400 = 100 ' upper bound
Dim mCount400 As Long, mName400$
Dim mGrid400(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add10_38(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call AddItem230_23(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call AddItem313_24(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function SubTotal400_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem419_14(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call AddItem331_30(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Add310_38(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Load400_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine10_35(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call FindNext116_27(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Address323_27(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub LoadAll400_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal288_29(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Load451_35(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call SubTotal302_39(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem322_3(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Address155_39(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call PrintLine39_30(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub PrintLine400_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address61_37(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Load110_4(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Address476_30(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub Find400_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine347_10(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Address145_37(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Total447_1(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function FindNext400_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal82_19(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Address419_39(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Find41_5(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total38_38(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call AddItem97_24(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call PrintLine118_23(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub AddItem400_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem145_36(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Load443_19(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Print359_9(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function Address400_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal312_17(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call SubTotal200_9(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call FindNext292_7(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Sub400_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find373_9(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Add111_9(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Add315_9(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine251_22(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Total294_34(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call LoadAll451_0(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function SubTotal400_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub366_33(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Total435_25(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Print273_23(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Load400_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load469_17(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call PrintLine135_6(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call PrintLine86_31(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub LoadAll400_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find405_1(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Print440_24(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call SubTotal383_18(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine339_6(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Sub147_24(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call AddItem493_12(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub PrintLine400_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem336_1(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Sub438_21(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Load435_3(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub Find400_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print461_3(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call PrintLine385_32(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call FindNext60_23(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function FindNext400_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load297_21(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Print330_14(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Load184_14(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext53_18(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call FindNext183_8(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Total480_28(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub AddItem400_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address364_34(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Load237_33(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Add298_14(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function Address400_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext153_14(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call LoadAll344_35(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Add390_18(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Sub400_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll167_20(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call SubTotal28_37(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call AddItem461_8(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find441_37(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Find400_30(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Address260_18(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function SubTotal400_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add486_18(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call AddItem349_0(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Sub53_34(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Load400_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext108_23(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call LoadAll417_34(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Sub462_9(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub LoadAll400_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine338_19(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Load322_8(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Find436_6(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print200_36(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Load36_6(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Find456_34(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub PrintLine400_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address193_25(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Add299_1(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call SubTotal107_18(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub Find400_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add5_19(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Add368_4(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Address184_22(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function FindNext400_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find192_10(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call SubTotal197_12(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call SubTotal497_0(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find8_38(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Add232_32(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call FindNext468_23(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub AddItem400_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print471_17(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Address188_6(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Add248_4(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function Address400_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem219_34(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Sub248_7(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call LoadAll367_36(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Sub400_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal367_34(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Total126_22(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call LoadAll302_5(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address54_32(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Total85_3(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Print455_33(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Public Function SubTotal400_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load25_29(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Add7_17(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call Load326_16(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Function
Sub Load400_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address236_6(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call FindNext291_8(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call AddItem133_36(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
Private Sub LoadAll400_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find259_3(i) ' calls another
    mCount400 = mCount400 + 1
    total = total + x * 2 + Counter400
    total = total + x * 3 + Counter400
    Call Find167_35(i) ' calls another
    mCount400 = mCount400 + 5
    total = total + x * 6 + Counter400
    total = total + x * 7 + Counter400
    Call AddItem317_8(i) ' calls another
    mCount400 = mCount400 + 9
    total = total + x * 10 + Counter400
    total = total + x * 11 + Counter400
End Sub
