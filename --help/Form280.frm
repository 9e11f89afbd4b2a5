VERSION 5.00
Begin VB.Form Form280
   Caption = "Form280"
   Icon = "Form280.frx":0000
End
Attribute VB_Name = "Form280"
Option Explicit
Declare Function GetTick280& Lib "kernel32" ()
Global Counter280 As Long
Global Const LIMIT280 = 100 ' upper bound
Dim mCount280 As Long, mName280$
Dim mGrid280(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address258_32(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call PrintLine288_9(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call SubTotal248_9(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function SubTotal280_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine349_32(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Print348_32(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Find232_30(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Load280_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print306_14(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call PrintLine209_28(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Load313_29(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub LoadAll280_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem205_0(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call PrintLine0_21(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Address481_1(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total196_36(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call SubTotal372_5(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Address206_12(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub PrintLine280_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem251_26(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Total71_5(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Find440_14(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub Find280_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print424_4(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call AddItem42_19(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call FindNext47_0(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function FindNext280_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub262_17(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Find282_16(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call AddItem225_28(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load172_26(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Add490_14(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Find280_6(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub AddItem280_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll131_8(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call PrintLine467_10(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call AddItem444_25(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function Address280_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal14_27(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Find161_17(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Load332_22(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Sub280_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add258_30(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call LoadAll252_31(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call LoadAll77_38(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address321_17(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call FindNext133_34(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call PrintLine138_27(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function SubTotal280_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem296_5(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Add387_33(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call SubTotal84_17(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Load280_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal498_35(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Sub3_36(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Load86_28(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub LoadAll280_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print404_36(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Find243_7(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Total99_37(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine166_35(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call PrintLine89_28(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Load55_11(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub PrintLine280_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem300_13(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Add62_34(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call PrintLine57_12(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub Find280_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine246_27(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Find274_0(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call FindNext149_30(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function FindNext280_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal9_8(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Sub0_39(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call PrintLine156_33(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address408_14(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Load460_26(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Find496_30(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub AddItem280_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load67_11(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Load305_25(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Sub460_11(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function Address280_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem4_33(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Add439_29(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Sub376_23(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Sub280_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find234_4(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Address468_2(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call PrintLine153_12(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem116_17(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Sub186_33(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call LoadAll379_36(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function SubTotal280_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total471_13(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Print31_25(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Total83_17(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Load280_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total440_20(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call LoadAll75_28(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call SubTotal348_5(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub LoadAll280_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine97_8(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call LoadAll160_27(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Add0_36(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll215_8(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Address14_36(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call SubTotal1_4(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub PrintLine280_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add105_15(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call FindNext184_31(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call FindNext454_1(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub Find280_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub174_21(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call LoadAll427_12(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call AddItem327_10(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function FindNext280_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext320_39(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Total448_36(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call AddItem8_17(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal117_8(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Address225_5(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call FindNext131_36(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub AddItem280_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add57_15(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call FindNext141_14(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call FindNext214_1(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function Address280_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address119_27(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call AddItem306_7(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call LoadAll37_30(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Sub280_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total467_17(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Print84_32(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call AddItem69_28(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total327_1(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call SubTotal284_9(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Sub184_23(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Public Function SubTotal280_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext274_25(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Add468_24(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Sub144_15(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Function
Sub Load280_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total371_29(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call Total42_34(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Load460_2(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
Private Sub LoadAll280_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal48_5(i) ' calls another
    mCount280 = mCount280 + 1
    total = total + x * 2 + Counter280
    total = total + x * 3 + Counter280
    Call PrintLine371_34(i) ' calls another
    mCount280 = mCount280 + 5
    total = total + x * 6 + Counter280
    total = total + x * 7 + Counter280
    Call Print451_25(i) ' calls another
    mCount280 = mCount280 + 9
    total = total + x * 10 + Counter280
    total = total + x * 11 + Counter280
End Sub
