VERSION 5.00
Begin VB.Form Form405
   Caption = "Form405"
   Icon = "Form405.frx":0000
End
Attribute VB_Name = "Form405"
Option Explicit
Declare Function GetTick405& Lib "kernel32" ()
Global Counter405 As Long
Global Const LIMIT405 = 100 ' upper bound
Dim mCount405 As Long, mName405$
Dim mGrid405(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem498_19(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call AddItem188_5(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Total94_6(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Find405_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total427_9(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call SubTotal253_28(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Add98_22(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub FindNext405_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll210_1(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call SubTotal39_2(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Address191_15(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Add405_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add412_20(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call PrintLine311_34(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Sub278_25(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add99_33(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call LoadAll121_6(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Print6_14(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub Address405_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load400_26(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Print171_5(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call SubTotal149_36(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Sub405_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll46_21(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call SubTotal310_19(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call FindNext124_7(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Total405_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext374_21(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call LoadAll8_23(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call AddItem338_11(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add10_26(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Print474_14(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Sub342_21(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Load405_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load86_4(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Total379_9(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Add375_9(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function LoadAll405_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal491_18(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call FindNext122_33(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call AddItem0_1(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub Print405_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total380_20(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call SubTotal399_26(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Add347_37(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine411_18(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Load282_0(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Total351_37(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Find405_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll94_33(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Address204_14(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call FindNext11_0(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub FindNext405_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load436_14(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Find311_11(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Print132_8(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Add405_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll216_19(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Load77_1(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Address49_13(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find437_29(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Add68_4(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Find438_16(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub Address405_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find60_34(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call FindNext422_21(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Total180_16(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Sub405_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address440_6(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Find498_16(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call LoadAll391_0(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Total405_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print469_7(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Find320_14(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call FindNext474_29(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find460_30(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Find365_29(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call PrintLine361_32(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Load405_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine425_16(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Print266_6(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call LoadAll398_5(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function LoadAll405_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find463_15(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call FindNext248_3(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call FindNext397_34(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub Print405_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address73_1(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call AddItem22_39(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Sub377_10(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load197_25(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call FindNext19_16(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Find203_23(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Find405_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find211_15(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Add348_24(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Address408_14(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub FindNext405_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add317_31(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Load222_24(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call FindNext219_20(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Add405_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal79_10(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Add31_29(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call PrintLine294_27(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext119_24(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call SubTotal173_0(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Add72_0(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub Address405_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find87_19(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call SubTotal345_32(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Total285_19(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Sub405_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total278_14(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Load493_17(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call FindNext207_8(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Total405_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find118_12(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call AddItem112_33(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Load317_37(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext419_0(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Load224_10(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call SubTotal180_5(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Load405_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address7_19(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Find51_19(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call PrintLine282_39(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function LoadAll405_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext118_25(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Load480_30(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call FindNext254_33(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub Print405_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add344_4(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call SubTotal363_14(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call AddItem15_34(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print378_26(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Sub159_36(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Add360_24(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Public Function Find405_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll112_3(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Print306_26(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Find442_36(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Function
Sub FindNext405_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine351_30(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call Add320_4(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Total247_33(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
Private Sub Add405_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load41_13(i) ' calls another
    mCount405 = mCount405 + 1
    total = total + x * 2 + Counter405
    total = total + x * 3 + Counter405
    Call FindNext191_36(i) ' calls another
    mCount405 = mCount405 + 5
    total = total + x * 6 + Counter405
    total = total + x * 7 + Counter405
    Call Sub111_36(i) ' calls another
    mCount405 = mCount405 + 9
    total = total + x * 10 + Counter405
    total = total + x * 11 + Counter405
End Sub
