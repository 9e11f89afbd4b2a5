VERSION 5.00
Begin VB.Form Form145
   Caption = "Form145"
   Icon = "Form145.frx":0000
End
Attribute VB_Name = "Form145"
Option Explicit
Declare Function GetTick145& Lib "kernel32" ()
Global Counter145 As Long
Global Const LIMIT145 = 100 ' upper bound
Dim mCount145 As Long, mName145$
Dim mGrid145(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal12_5(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call LoadAll230_29(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call SubTotal129_20(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Address145_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print497_3(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call SubTotal23_30(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call FindNext158_21(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Sub145_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print209_3(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Address204_14(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Add185_7(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Total145_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll326_5(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call AddItem455_14(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Add347_1(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine399_18(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Print445_7(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Sub450_9(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Load145_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal121_28(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Print188_36(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call LoadAll53_14(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub LoadAll145_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print401_3(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Total272_8(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Total381_19(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Print145_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load54_12(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call LoadAll174_25(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Add438_6(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem339_34(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call AddItem441_16(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Sub333_30(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Find145_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print26_30(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call LoadAll247_12(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Sub385_26(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function FindNext145_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load138_12(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Load77_25(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Find334_0(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Add145_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print403_25(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call FindNext342_17(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Find44_26(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find82_36(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Sub122_37(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call SubTotal22_7(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Address145_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext62_9(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Add347_1(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call SubTotal297_32(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Sub145_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add167_25(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Total424_0(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Total277_3(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Total145_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll235_36(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Find386_8(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Find432_22(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print352_4(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Find129_13(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Total393_31(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Load145_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext166_37(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call AddItem410_11(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call AddItem457_0(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub LoadAll145_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load219_3(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call AddItem382_39(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call AddItem266_11(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Print145_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine457_20(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call SubTotal75_2(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Add93_39(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print314_18(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call PrintLine453_36(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Address193_25(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Find145_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print355_37(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Load304_14(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Address35_15(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function FindNext145_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print239_21(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call AddItem412_33(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Address218_24(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Add145_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext434_9(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call AddItem287_14(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Sub339_24(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem73_36(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Print243_17(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Add16_32(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Address145_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print21_11(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Load429_33(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call LoadAll48_19(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Sub145_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address275_3(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Find64_6(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Sub76_11(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Total145_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal250_31(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Sub142_5(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call AddItem118_3(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine252_9(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Load279_15(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call AddItem153_4(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Load145_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total305_11(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Add274_14(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Total300_28(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub LoadAll145_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll371_32(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call FindNext312_11(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call AddItem202_3(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Print145_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext143_12(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Find220_30(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Load383_31(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll158_29(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Find15_19(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call AddItem152_29(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Find145_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext258_29(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Add256_32(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Address12_38(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function FindNext145_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address291_23(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Total217_27(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call AddItem430_3(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Add145_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal265_16(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Total201_19(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Add241_35(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total276_4(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Total96_4(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call SubTotal7_10(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Public Function Address145_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total190_18(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call LoadAll324_7(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call FindNext333_26(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Function
Sub Sub145_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine156_9(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call Address192_26(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call Print197_15(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
Private Sub Total145_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address225_5(i) ' calls another
    mCount145 = mCount145 + 1
    total = total + x * 2 + Counter145
    total = total + x * 3 + Counter145
    Call PrintLine354_15(i) ' calls another
    mCount145 = mCount145 + 5
    total = total + x * 6 + Counter145
    total = total + x * 7 + Counter145
    Call FindNext102_5(i) ' calls another
    mCount145 = mCount145 + 9
    total = total + x * 10 + Counter145
    total = total + x * 11 + Counter145
End Sub
