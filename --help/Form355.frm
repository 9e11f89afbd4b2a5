VERSION 5.00
Begin VB.Form Form355
   Caption = "Form355"
   Icon = "Form355.frx":0000
End
Attribute VB_Name = "Form355"
Option Explicit
Declare Function GetTick355& Lib "kernel32" ()
Global Counter355 As Long
Global Const LIMIT355 = 100 ' upper bound
Dim mCount355 As Long, mName355$
Dim mGrid355(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine144_9(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Find220_30(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call SubTotal31_22(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Print355_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find309_25(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call LoadAll301_18(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Sub320_19(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub PrintLine355_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext296_27(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call PrintLine415_14(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Total438_22(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Find355_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal278_39(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Print312_32(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Load65_25(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine461_16(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Load291_39(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Print494_30(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub Add355_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add155_37(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call LoadAll333_22(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Print130_10(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub AddItem355_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem93_28(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call SubTotal168_5(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Find400_6(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Address355_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal193_16(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call LoadAll490_21(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call AddItem185_20(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load73_17(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call LoadAll27_16(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Address141_17(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Total355_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext277_10(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Total382_18(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Sub403_8(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function SubTotal355_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add384_0(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Load110_4(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Load257_1(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub Load355_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total486_34(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call PrintLine410_7(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Print366_14(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print495_5(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call PrintLine174_3(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Address206_0(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Print355_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address215_39(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call LoadAll442_21(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Sub233_22(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub PrintLine355_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem207_34(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Print69_23(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call FindNext152_15(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Find355_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load150_36(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Total228_4(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Print439_37(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem106_27(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Print374_30(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Sub61_26(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub Add355_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total457_27(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Print285_11(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Add349_35(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub AddItem355_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add217_23(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call LoadAll416_35(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Print77_27(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Address355_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll10_21(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Address239_15(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call FindNext281_6(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext464_15(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Total122_38(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call PrintLine374_7(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Total355_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total220_12(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Add253_23(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Address261_29(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function SubTotal355_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find118_12(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Address236_30(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call SubTotal197_24(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub Load355_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext273_26(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Total122_2(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Add72_12(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load332_22(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Total433_39(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call SubTotal274_19(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Print355_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub179_4(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call FindNext222_17(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Find188_14(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub PrintLine355_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print442_22(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Total431_5(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Add453_3(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Find355_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub289_2(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Address418_4(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Total184_36(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total98_2(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Add133_11(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call SubTotal68_33(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub Add355_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add490_2(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Add341_7(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call AddItem322_27(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub AddItem355_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find238_36(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Sub418_17(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call SubTotal122_3(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Address355_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total459_25(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Sub330_21(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call AddItem119_38(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll445_30(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call AddItem96_37(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call LoadAll205_30(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Total355_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext389_18(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Find395_35(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Sub349_26(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function SubTotal355_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address72_14(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call FindNext10_25(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Load266_28(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub Load355_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address450_20(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Total291_13(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Find164_26(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total22_18(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Address455_27(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Find407_11(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Public Function Print355_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load77_25(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call PrintLine368_1(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Total41_23(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Function
Sub PrintLine355_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load460_26(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call LoadAll139_12(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call Add131_37(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
Private Sub Find355_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine79_2(i) ' calls another
    mCount355 = mCount355 + 1
    total = total + x * 2 + Counter355
    total = total + x * 3 + Counter355
    Call Address242_0(i) ' calls another
    mCount355 = mCount355 + 5
    total = total + x * 6 + Counter355
    total = total + x * 7 + Counter355
    Call PrintLine23_34(i) ' calls another
    mCount355 = mCount355 + 9
    total = total + x * 10 + Counter355
    total = total + x * 11 + Counter355
End Sub
