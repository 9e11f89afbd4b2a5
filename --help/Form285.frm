VERSION 5.00
Begin VB.Form Form285
   Caption = "Form285"
   Icon = "Form285.frx":0000
End
Attribute VB_Name = "Form285"
Option Explicit
Declare Function GetTick285& Lib "kernel32" ()
Global Counter285 As Long
Global Const LIMIT285 = 100 ' upper bound
Dim mCount285 As Long, mName285$
Dim mGrid285(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load143_31(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Sub265_26(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Find139_3(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Find285_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem360_25(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call SubTotal468_17(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add408_0(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub FindNext285_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total394_6(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Add220_32(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Sub84_15(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Add285_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address455_39(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Print473_27(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Total215_29(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address352_22(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Load0_30(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call FindNext409_10(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub Address285_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal346_19(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Address479_27(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Sub72_27(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Sub285_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load441_21(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Address98_24(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add274_2(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Total285_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal194_39(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Add2_22(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Print399_5(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total70_6(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call AddItem204_1(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add165_27(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Load285_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load357_33(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call LoadAll354_25(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Print293_39(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function LoadAll285_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add384_36(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call SubTotal225_8(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call AddItem48_25(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub Print285_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total333_19(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Load7_35(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Sub116_31(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print161_27(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call SubTotal211_34(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call FindNext313_22(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Find285_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem449_32(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call FindNext258_29(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add477_27(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub FindNext285_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total318_10(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call AddItem326_23(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call FindNext469_22(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Add285_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal266_15(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call PrintLine355_26(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add235_5(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll89_26(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Address136_22(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add154_2(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub Address285_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address312_26(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Sub149_10(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Find441_13(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Sub285_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine242_31(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call SubTotal441_32(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call FindNext409_10(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Total285_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll228_31(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Sub195_12(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Sub220_11(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll371_20(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Print168_8(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add206_22(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Load285_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine123_6(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Find463_3(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Find106_0(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function LoadAll285_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal383_30(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Find31_3(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Total381_19(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub Print285_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address91_19(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call LoadAll229_18(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call FindNext315_8(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext35_24(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Sub133_2(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add202_38(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Find285_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext407_0(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call SubTotal164_33(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call AddItem227_14(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub FindNext285_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub317_10(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Find316_30(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call FindNext155_0(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Add285_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub238_29(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call SubTotal141_8(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call LoadAll154_21(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add417_27(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call FindNext180_23(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call FindNext83_24(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub Address285_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll32_35(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Total302_2(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Find66_28(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Sub285_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine355_2(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call PrintLine148_29(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Total123_25(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Total285_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address76_34(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call AddItem301_0(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add106_2(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print442_34(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Find321_13(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Find20_2(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Load285_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext340_19(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Add84_12(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Load329_37(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function LoadAll285_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load21_21(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Total445_27(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Address77_9(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub Print285_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub77_34(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Find385_33(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call FindNext2_9(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem72_13(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call FindNext263_0(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Address408_14(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Public Function Find285_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub76_11(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call SubTotal352_25(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add6_30(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Function
Sub FindNext285_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub241_14(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Total202_6(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Add278_34(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
Private Sub Add285_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total24_16(i) ' calls another
    mCount285 = mCount285 + 1
    total = total + x * 2 + Counter285
    total = total + x * 3 + Counter285
    Call Add368_16(i) ' calls another
    mCount285 = mCount285 + 5
    total = total + x * 6 + Counter285
    total = total + x * 7 + Counter285
    Call Print158_18(i) ' calls another
    mCount285 = mCount285 + 9
    total = total + x * 10 + Counter285
    total = total + x * 11 + Counter285
End Sub
