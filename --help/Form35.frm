VERSION 5.00
Begin VB.Form Form35
   Caption = "Form35"
   Icon = "Form35.frx":0000
End
Attribute VB_Name = "Form35"
Option Explicit
Declare Function GetTick35& Lib "kernel32" ()
Global Counter35 As Long
Global Const LIMIT35 = 100 ' upper bound
Dim mCount35 As Long, mName35$
Dim mGrid35(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total483_25(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call LoadAll188_11(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call LoadAll468_31(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Add35_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem26_35(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call PrintLine457_20(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call LoadAll461_2(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub AddItem35_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load220_26(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call SubTotal438_35(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call FindNext167_24(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Address35_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print133_7(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Print487_25(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Add286_14(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext395_12(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call AddItem452_29(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Print482_30(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub Total35_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext427_28(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call LoadAll59_8(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Address480_26(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub SubTotal35_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add351_33(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Find475_39(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Print486_14(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Load35_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub116_19(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call AddItem495_10(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Total62_38(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total247_9(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call AddItem488_29(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Sub340_35(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Print35_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find239_11(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Find205_9(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call AddItem271_6(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function PrintLine35_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem190_39(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Load462_36(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call SubTotal278_39(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub Find35_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total359_17(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call PrintLine235_2(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call AddItem381_28(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext264_23(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Add8_4(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call AddItem251_38(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Add35_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine402_27(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Sub337_38(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Find165_13(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub AddItem35_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem471_34(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call FindNext308_15(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Print499_37(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Address35_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load460_38(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Load222_12(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call PrintLine330_15(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub185_34(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call AddItem454_39(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call FindNext356_27(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub Total35_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem9_4(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Total319_33(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Find433_33(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub SubTotal35_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total49_3(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call PrintLine496_17(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Print321_11(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Load35_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find263_23(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Load118_8(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Load464_22(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll460_27(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call AddItem112_9(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call PrintLine246_27(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Print35_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address390_8(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call PrintLine298_35(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Address58_28(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function PrintLine35_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine467_34(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Total274_18(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Sub458_13(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub Find35_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load94_20(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Add200_16(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call SubTotal223_34(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal456_29(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Add164_28(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call SubTotal41_36(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Add35_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print420_32(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Address161_21(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call LoadAll195_28(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub AddItem35_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem125_8(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Find365_29(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Add163_5(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Address35_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal237_8(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Add230_22(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call FindNext137_18(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find199_27(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Address266_0(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call FindNext410_33(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub Total35_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal280_1(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Address233_9(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call AddItem177_28(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub SubTotal35_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal90_11(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call PrintLine386_7(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Find44_38(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Load35_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find238_36(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Total294_10(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call LoadAll411_4(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem166_27(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call AddItem82_27(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Load162_24(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Print35_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find369_37(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Find132_22(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call AddItem228_25(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function PrintLine35_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext429_38(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call LoadAll415_36(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call LoadAll407_32(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub Find35_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext19_28(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Find226_12(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Add144_36(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem169_36(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call SubTotal317_24(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call SubTotal416_9(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Public Function Add35_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext66_5(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call PrintLine361_20(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Address487_31(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Function
Sub AddItem35_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext185_30(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call LoadAll153_22(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call Sub417_6(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
Private Sub Address35_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine320_25(i) ' calls another
    mCount35 = mCount35 + 1
    total = total + x * 2 + Counter35
    total = total + x * 3 + Counter35
    Call Add433_23(i) ' calls another
    mCount35 = mCount35 + 5
    total = total + x * 6 + Counter35
    total = total + x * 7 + Counter35
    Call SubTotal483_14(i) ' calls another
    mCount35 = mCount35 + 9
    total = total + x * 10 + Counter35
    total = total + x * 11 + Counter35
End Sub
