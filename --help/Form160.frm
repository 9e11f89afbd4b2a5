VERSION 5.00
Begin VB.Form Form160
   Caption = "Form160"
   Icon = "Form160.frx":0000
End
Attribute VB_Name = "Form160"
Option Explicit
Declare Function GetTick160& Lib "kernel32" ()
Global Counter160 As Long
Global Const LIMIT160 = 100 ' upper bound
Dim mCount160 As Long, mName160$
Dim mGrid160(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load334_32(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Find170_32(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Address437_21(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function SubTotal160_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address487_7(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call LoadAll9_10(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Load468_30(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Load160_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print101_3(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Total416_32(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Address377_9(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub LoadAll160_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll266_29(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Address476_6(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call FindNext66_17(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine157_20(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Load357_9(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call PrintLine288_21(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub PrintLine160_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine277_32(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Address450_20(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call FindNext69_26(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub Find160_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub101_34(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Sub80_7(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Address64_10(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function FindNext160_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll450_1(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call LoadAll460_39(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Add191_37(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add418_2(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Print90_26(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call PrintLine390_3(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub AddItem160_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address229_13(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Address305_9(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Total123_25(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function Address160_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total256_0(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call FindNext119_24(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call FindNext31_4(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Sub160_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add96_24(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call LoadAll29_2(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call LoadAll221_14(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address384_14(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call SubTotal387_26(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call SubTotal453_20(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function SubTotal160_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load484_2(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call FindNext188_15(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Address13_1(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Load160_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub47_28(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Sub224_7(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call LoadAll15_4(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub LoadAll160_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address88_34(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call AddItem454_3(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call FindNext103_4(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load18_24(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Print222_26(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Find310_36(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub PrintLine160_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal342_35(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Total93_7(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Find486_16(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub Find160_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal309_32(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Sub114_9(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Sub410_25(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function FindNext160_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem91_30(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Sub73_26(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Address149_9(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll79_36(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call AddItem48_37(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Total108_4(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub AddItem160_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub164_7(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call LoadAll326_17(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Address262_28(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function Address160_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print466_22(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call SubTotal113_0(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call LoadAll430_33(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Sub160_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub76_11(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call SubTotal57_20(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Find292_18(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print99_29(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call AddItem74_11(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Total383_29(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function SubTotal160_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal157_4(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call SubTotal211_22(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Total484_0(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Load160_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find439_15(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Print453_11(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call LoadAll114_25(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub LoadAll160_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find137_17(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Load201_21(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Load231_3(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine167_22(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Load63_27(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call PrintLine186_15(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub PrintLine160_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine113_16(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Add216_24(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Print103_25(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub Find160_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total294_22(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Add400_32(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call SubTotal292_13(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function FindNext160_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem224_29(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Add191_37(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Address21_17(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find365_29(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call PrintLine211_38(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call LoadAll220_15(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub AddItem160_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print312_8(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Sub181_38(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Add121_23(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function Address160_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add153_27(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call FindNext328_19(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call LoadAll150_37(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Sub160_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll70_9(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Sub161_34(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call AddItem58_27(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find321_13(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Print481_7(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Add10_38(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Public Function SubTotal160_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub118_17(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call LoadAll407_20(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Sub59_28(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Function
Sub Load160_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total242_2(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call AddItem373_36(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call Find147_19(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
Private Sub LoadAll160_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine105_36(i) ' calls another
    mCount160 = mCount160 + 1
    total = total + x * 2 + Counter160
    total = total + x * 3 + Counter160
    Call Load454_32(i) ' calls another
    mCount160 = mCount160 + 5
    total = total + x * 6 + Counter160
    total = total + x * 7 + Counter160
    Call AddItem49_36(i) ' calls another
    mCount160 = mCount160 + 9
    total = total + x * 10 + Counter160
    total = total + x * 11 + Counter160
End Sub
