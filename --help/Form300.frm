VERSION 5.00
Begin VB.Form Form300
   Caption = "Form300"
   Icon = "Form300.frx":0000
End
Attribute VB_Name = "Form300"
Option Explicit
Declare Function GetTick300& Lib "kernel32" ()
Global Counter300 As Long
Global Const LIMIT300 = 100 ' upper bound
Dim mCount300 As Long, mName300$
Dim mGrid300(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address243_23(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Load311_7(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Find35_23(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function AddItem300_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine268_29(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Load412_2(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call SubTotal459_38(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub Address300_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem300_37(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Load280_2(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Address194_12(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Sub300_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll57_34(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Add350_10(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Address14_0(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address445_1(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call SubTotal248_21(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Load286_20(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub SubTotal300_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal114_35(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Print11_33(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Find44_14(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Load300_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address201_17(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Total76_12(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Load318_24(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function LoadAll300_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print219_5(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Total276_28(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Load277_5(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load354_24(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call SubTotal173_12(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call FindNext51_20(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub PrintLine300_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find414_28(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Add145_23(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Add381_15(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function Find300_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address22_16(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call PrintLine92_37(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call FindNext342_17(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub FindNext300_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal20_33(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Address397_13(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call AddItem356_17(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find383_11(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call PrintLine499_38(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call SubTotal392_9(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function AddItem300_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print171_17(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call LoadAll38_5(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Total152_32(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub Address300_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print495_5(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call FindNext67_16(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Load83_7(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Sub300_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem220_21(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call PrintLine413_16(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Sub120_39(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine110_19(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call FindNext242_21(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Add99_33(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub SubTotal300_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address489_17(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Add493_23(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call SubTotal137_24(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Load300_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext470_21(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call LoadAll39_28(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call PrintLine117_36(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function LoadAll300_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print206_18(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call LoadAll97_6(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Find263_11(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext387_32(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Print194_30(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Total169_15(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub PrintLine300_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext113_6(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call AddItem351_10(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Print73_31(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function Find300_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add397_11(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call LoadAll136_15(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Total289_15(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub FindNext300_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal499_34(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Print99_17(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call FindNext456_35(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub333_18(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call SubTotal313_28(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call FindNext238_37(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function AddItem300_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext210_5(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call SubTotal489_32(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call LoadAll64_27(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub Address300_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal144_5(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Find439_39(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Address284_18(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Sub300_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add159_9(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Add16_20(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Find176_14(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find175_27(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Load175_11(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call AddItem240_37(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub SubTotal300_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub117_6(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Address376_34(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Total279_1(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Load300_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load327_27(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call LoadAll250_21(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Find441_25(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function LoadAll300_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print316_16(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call FindNext296_15(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Sub63_36(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext331_28(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call LoadAll118_9(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call PrintLine125_16(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub PrintLine300_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add308_16(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Add365_31(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call FindNext323_24(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function Find300_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext389_6(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Load487_23(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Address36_26(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub FindNext300_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine148_17(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Load270_36(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Total319_9(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine32_37(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call Print470_6(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call Load40_38(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Public Function AddItem300_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal40_37(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call SubTotal13_28(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call AddItem352_33(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Function
Sub Address300_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine453_24(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call PrintLine347_22(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call AddItem420_13(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
Private Sub Sub300_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub31_32(i) ' calls another
    mCount300 = mCount300 + 1
    total = total + x * 2 + Counter300
    total = total + x * 3 + Counter300
    Call AddItem183_34(i) ' calls another
    mCount300 = mCount300 + 5
    total = total + x * 6 + Counter300
    total = total + x * 7 + Counter300
    Call PrintLine301_32(i) ' calls another
    mCount300 = mCount300 + 9
    total = total + x * 10 + Counter300
    total = total + x * 11 + Counter300
End Sub
