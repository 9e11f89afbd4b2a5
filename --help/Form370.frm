VERSION 5.00
Begin VB.Form Form370
   Caption = "Form370"
   Icon = "Form370.frx":0000
End
Attribute VB_Name = "Form370"
Option Explicit
Declare Function GetTick370& Lib "kernel32" ()
Global Counter370 As Long
Global Const LIMIT370 = 100 ' upper bound
Dim mCount370 As Long, mName370$
Dim mGrid370(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine415_2(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Total113_35(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call AddItem308_17(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function FindNext370_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find97_33(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Load223_35(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Load77_25(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Add370_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll149_26(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Print30_2(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Print497_15(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub AddItem370_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub454_5(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call AddItem395_26(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call SubTotal34_19(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal148_1(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Find129_13(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Print143_21(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Sub370_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem13_24(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call PrintLine274_11(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call AddItem25_0(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub Total370_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find43_39(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Address442_28(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Load226_8(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function SubTotal370_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub83_4(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call AddItem260_29(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call PrintLine211_14(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext35_0(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Add423_9(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call PrintLine33_24(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub LoadAll370_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find458_20(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Print108_32(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Address66_8(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function Print370_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext346_25(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Find184_6(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call FindNext262_25(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub PrintLine370_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total132_28(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Load342_36(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call AddItem37_24(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find449_29(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call AddItem83_2(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call SubTotal173_12(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function FindNext370_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load199_35(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call FindNext217_22(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Load147_39(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Add370_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext486_5(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Sub339_36(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call FindNext418_37(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub AddItem370_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address7_19(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call PrintLine495_6(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Find196_6(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print281_15(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call SubTotal309_20(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call SubTotal335_6(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Sub370_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print393_11(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Print156_20(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call SubTotal367_34(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub Total370_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print270_2(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Find23_11(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Print410_30(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function SubTotal370_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find168_10(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Add220_8(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Sub133_38(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total4_0(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Total484_12(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Print490_22(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub LoadAll370_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext308_15(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Find219_7(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Load151_11(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function Print370_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub497_10(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call SubTotal92_33(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Add438_18(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub PrintLine370_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext422_33(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call AddItem443_14(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Total45_31(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine469_8(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call SubTotal360_5(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Sub158_37(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function FindNext370_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load79_23(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call SubTotal159_14(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call LoadAll265_6(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Add370_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem241_12(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Total105_19(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Print313_31(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub AddItem370_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print269_39(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call AddItem46_3(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Sub207_0(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll148_27(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call SubTotal208_25(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call LoadAll257_26(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Sub370_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal1_4(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call FindNext92_27(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Address109_25(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub Total370_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine121_8(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call PrintLine158_31(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call LoadAll462_1(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function SubTotal370_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load257_25(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call AddItem288_13(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call AddItem493_36(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address194_24(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Address385_1(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Load371_31(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub LoadAll370_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print51_5(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call FindNext19_16(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Sub56_7(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function Print370_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find347_35(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call AddItem279_34(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Add126_18(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub PrintLine370_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal425_0(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call LoadAll206_17(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Load21_21(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem438_7(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call FindNext64_19(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Total331_21(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Public Function FindNext370_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem11_2(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Address413_9(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Sub361_2(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Function
Sub Add370_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load415_23(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call PrintLine77_16(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call Add169_35(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
Private Sub AddItem370_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal182_15(i) ' calls another
    mCount370 = mCount370 + 1
    total = total + x * 2 + Counter370
    total = total + x * 3 + Counter370
    Call Sub228_15(i) ' calls another
    mCount370 = mCount370 + 5
    total = total + x * 6 + Counter370
    total = total + x * 7 + Counter370
    Call AddItem313_36(i) ' calls another
    mCount370 = mCount370 + 9
    total = total + x * 10 + Counter370
    total = total + x * 11 + Counter370
End Sub
