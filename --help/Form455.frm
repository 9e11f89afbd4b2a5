VERSION 5.00
Begin VB.Form Form455
   Caption = "Form455"
   Icon = "Form455.frx":0000
End
Attribute VB_Name = "Form455"
Option Explicit
Declare Function GetTick455& Lib "kernel32" ()
Global Counter455 As Long
Global Const LIMIT455 = 100 ' upper bound
Dim mCount455 As Long, mName455$
Dim mGrid455(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print164_0(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call LoadAll213_34(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call AddItem499_30(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Add455_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print190_34(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call AddItem277_0(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call SubTotal435_14(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub AddItem455_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal182_15(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Address386_12(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Load371_7(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Address455_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll448_3(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Add79_17(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call LoadAll209_26(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext262_37(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Add154_14(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call AddItem226_15(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub Total455_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine447_18(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Load323_31(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Add347_1(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub SubTotal455_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem88_33(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Print18_14(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call LoadAll54_1(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Load455_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine461_4(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Total411_25(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Load266_4(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total119_17(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Load129_9(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Address25_13(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Print455_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal274_7(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Sub410_13(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Add282_6(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function PrintLine455_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print83_9(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Total215_17(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Print214_10(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub Find455_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total124_12(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Print129_11(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Address193_1(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine148_5(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Total428_32(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Load288_18(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Add455_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub435_36(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call LoadAll380_11(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call SubTotal195_14(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub AddItem455_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load69_9(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call FindNext370_37(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call LoadAll165_34(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Address455_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal19_34(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Load376_14(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call PrintLine322_11(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total13_27(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Load87_39(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Sub388_35(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub Total455_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll257_14(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call FindNext424_7(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Print79_13(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub SubTotal455_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add189_15(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Total303_13(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call AddItem131_14(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Load455_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem424_33(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Load363_27(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Load499_35(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem434_23(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Print447_17(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call FindNext62_33(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Print455_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem315_22(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Sub449_10(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Sub146_1(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function PrintLine455_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine135_6(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call LoadAll383_32(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call SubTotal161_0(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub Find455_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total354_10(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call SubTotal324_5(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Total181_27(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add189_15(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call LoadAll258_37(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Print251_21(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Add455_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine72_21(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Sub45_6(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call FindNext224_39(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub AddItem455_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem366_31(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Add333_27(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Total268_12(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Address455_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add94_2(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Load474_12(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call AddItem29_32(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub286_29(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Add59_13(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Total375_37(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub Total455_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load270_36(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call PrintLine210_39(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Total449_23(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub SubTotal455_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load471_15(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call LoadAll233_26(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Address277_25(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Load455_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total390_22(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Load208_38(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Address110_36(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print36_20(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call FindNext261_38(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Add434_34(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Print455_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext479_0(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call SubTotal281_36(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Find454_0(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function PrintLine455_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print303_29(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Address61_37(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call AddItem463_6(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub Find455_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address272_30(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Load136_14(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call FindNext471_32(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub198_33(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Sub221_10(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call Total298_30(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Public Function Add455_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address194_36(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call AddItem47_2(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call FindNext110_21(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Function
Sub AddItem455_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal409_4(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call Print148_4(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call PrintLine18_15(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
Private Sub Address455_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print147_17(i) ' calls another
    mCount455 = mCount455 + 1
    total = total + x * 2 + Counter455
    total = total + x * 3 + Counter455
    Call AddItem301_36(i) ' calls another
    mCount455 = mCount455 + 5
    total = total + x * 6 + Counter455
    total = total + x * 7 + Counter455
    Call SubTotal424_1(i) ' calls another
    mCount455 = mCount455 + 9
    total = total + x * 10 + Counter455
    total = total + x * 11 + Counter455
End Sub
