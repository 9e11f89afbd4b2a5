VERSION 5.00
Begin VB.Form Form50
   Caption = "Form50"
   Icon = "Form50.frx":0000
End
Attribute VB_Name = "Form50"
Option Explicit
Declare Function GetTick50& Lib "kernel32" ()
Global Counter50 As Long
Global Const LIMIT50 = 100 ' upper bound
Dim mCount50 As Long, mName50$
Dim mGrid50(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total74_38(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call SubTotal193_28(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call FindNext89_18(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Sub50_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print30_38(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call LoadAll72_7(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Load186_24(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub Total50_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub483_36(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call LoadAll490_21(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Sub144_39(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub SubTotal50_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address133_37(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call LoadAll145_6(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Find75_31(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load441_21(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Sub150_9(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Address394_4(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub LoadAll50_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load277_29(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Print464_12(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Sub442_5(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub Print50_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub137_22(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call FindNext222_29(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Print30_38(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function PrintLine50_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find151_15(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call FindNext66_17(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Sub219_36(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub421_2(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Print334_10(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call PrintLine256_29(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub FindNext50_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem223_18(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call SubTotal150_35(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call LoadAll459_28(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Add50_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll268_3(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call AddItem326_35(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Find232_30(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub AddItem50_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext389_6(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Load398_4(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call PrintLine197_4(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print131_9(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Total89_11(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Total483_13(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Sub50_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem124_21(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Print134_6(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Add472_32(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub Total50_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address461_21(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Find19_27(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Total498_34(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub SubTotal50_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub357_18(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call PrintLine3_6(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Address351_11(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal308_33(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Add64_32(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call AddItem468_13(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub LoadAll50_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load413_1(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Find232_30(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call SubTotal38_15(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub Print50_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print496_28(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Sub415_32(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call FindNext491_36(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function PrintLine50_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem202_15(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Load89_37(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Total336_4(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address254_36(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Address349_37(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Sub286_29(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub FindNext50_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine116_25(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call AddItem464_5(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Add211_29(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Add50_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total251_5(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call SubTotal44_21(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call LoadAll229_18(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub AddItem50_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine283_38(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call SubTotal144_17(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Sub118_29(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total439_21(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Add458_34(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call PrintLine40_17(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Sub50_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print73_19(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Address238_4(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Load10_32(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub Total50_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext286_25(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call LoadAll31_24(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Find183_19(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub SubTotal50_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll413_26(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call PrintLine181_20(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call FindNext173_6(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem132_37(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call LoadAll432_19(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Total132_4(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub LoadAll50_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal293_0(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call SubTotal340_37(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Find293_17(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub Print50_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub141_30(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Find255_7(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Find377_5(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function PrintLine50_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print145_19(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Print187_13(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Add459_33(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext306_17(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call FindNext208_31(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Add392_16(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub FindNext50_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total248_20(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Sub433_26(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Add367_5(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Add50_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find78_28(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call LoadAll380_35(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call FindNext243_32(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub AddItem50_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print455_9(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Find382_24(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Total292_0(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal469_16(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Address87_23(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call SubTotal375_26(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Public Function Sub50_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine318_39(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call Load219_15(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Address66_20(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Function
Sub Total50_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find400_30(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call AddItem6_31(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call Address48_14(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
Private Sub SubTotal50_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total40_24(i) ' calls another
    mCount50 = mCount50 + 1
    total = total + x * 2 + Counter50
    total = total + x * 3 + Counter50
    Call PrintLine173_16(i) ' calls another
    mCount50 = mCount50 + 5
    total = total + x * 6 + Counter50
    total = total + x * 7 + Counter50
    Call SubTotal376_37(i) ' calls another
    mCount50 = mCount50 + 9
    total = total + x * 10 + Counter50
    total = total + x * 11 + Counter50
End Sub
