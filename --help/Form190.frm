VERSION 5.00
Begin VB.Form Form190
   Caption = "Form190"
   Icon = "Form190.frx":0000
End
Attribute VB_Name = "Form190"
Option Explicit
Declare Function GetTick190& Lib "kernel32" ()
Global Counter190 As Long
Global Const LIMIT190 = 100 ' upper bound
Dim mCount190 As Long, mName190$
Dim mGrid190(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address321_29(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call FindNext393_2(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Load157_29(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function FindNext190_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext459_32(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Print483_29(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Print113_27(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Add190_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total302_14(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Address302_12(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Total486_10(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub AddItem190_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll31_36(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Find451_3(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call PrintLine177_12(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal287_6(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call FindNext105_14(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Address163_31(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Sub190_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find471_19(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call FindNext185_6(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call LoadAll143_32(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub Total190_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load195_27(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call FindNext6_29(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Total421_27(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function SubTotal190_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print412_16(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Print197_27(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call AddItem135_10(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address115_19(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call AddItem371_14(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call SubTotal452_33(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub LoadAll190_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print75_29(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Load53_1(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Total70_30(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function Print190_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine405_0(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call SubTotal122_15(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Add51_33(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub PrintLine190_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll237_22(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Find489_25(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call PrintLine181_20(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print181_31(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Print87_29(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Find245_29(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function FindNext190_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load339_39(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call AddItem186_19(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call PrintLine386_19(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Add190_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext379_28(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Find285_25(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call LoadAll159_16(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub AddItem190_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print499_25(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call LoadAll152_11(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Find475_3(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll384_19(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call FindNext397_10(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call LoadAll119_20(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Sub190_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add35_25(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Address321_17(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Add412_32(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub Total190_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load150_12(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call LoadAll467_32(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call AddItem100_21(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function SubTotal190_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total205_39(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call LoadAll314_29(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Total51_37(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine440_25(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Address95_15(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Address187_19(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub LoadAll190_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total287_29(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call SubTotal114_11(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Find173_29(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function Print190_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add328_32(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call SubTotal360_29(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Total408_16(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub PrintLine190_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub185_34(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call SubTotal349_4(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call LoadAll205_6(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add100_20(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Find381_25(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Total42_22(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function FindNext190_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load102_24(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Find144_22(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Find176_38(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Add190_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub430_5(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call FindNext452_39(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call LoadAll398_5(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub AddItem190_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address36_26(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call FindNext250_1(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call LoadAll409_6(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load152_10(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call SubTotal106_19(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call FindNext167_24(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Sub190_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load13_17(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Print276_20(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call PrintLine335_10(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub Total190_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address37_37(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Find22_24(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Find99_19(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function SubTotal190_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub20_7(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Load298_8(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Find394_0(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total49_27(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Print31_1(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call FindNext494_33(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub LoadAll190_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll418_21(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Find82_24(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Find303_31(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function Print190_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem189_4(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Address352_10(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call AddItem105_28(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub PrintLine190_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub95_28(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call FindNext63_20(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Add2_10(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load297_21(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call Sub361_38(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Print373_7(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Public Function FindNext190_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address217_25(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call LoadAll386_29(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Load185_1(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Function
Sub Add190_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add29_31(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call FindNext168_23(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Find372_34(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
Private Sub AddItem190_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub132_15(i) ' calls another
    mCount190 = mCount190 + 1
    total = total + x * 2 + Counter190
    total = total + x * 3 + Counter190
    Call LoadAll127_24(i) ' calls another
    mCount190 = mCount190 + 5
    total = total + x * 6 + Counter190
    total = total + x * 7 + Counter190
    Call Sub243_0(i) ' calls another
    mCount190 = mCount190 + 9
    total = total + x * 10 + Counter190
    total = total + x * 11 + Counter190
End Sub
