Attribute VB_Name = "Module319"
Option Explicit
Declare Function GetTick319& Lib "kernel32" ()
Global Counter319 As Long
Global Const LIMIT319 = 100 ' upper bound
Private Sub LoadAll319_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll204_19(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Sub124_23(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call PrintLine186_39(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function Print319_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load375_27(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Address473_21(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call LoadAll400_15(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub PrintLine319_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem46_39(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Sub51_36(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Address461_21(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub Find319_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print62_30(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Print436_28(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Print315_5(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function FindNext319_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add421_35(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Print479_9(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Load228_18(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub Add319_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine301_32(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Sub316_35(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Address444_38(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub AddItem319_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find43_27(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Load414_0(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call LoadAll77_2(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function Address319_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total74_2(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Total314_14(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Load345_21(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub Sub319_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find282_4(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Address168_2(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call PrintLine497_16(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub Total319_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine404_37(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Sub463_32(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Add400_20(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function SubTotal319_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print196_16(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call AddItem328_21(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Print283_1(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub Load319_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal207_2(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call SubTotal6_35(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call PrintLine365_28(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub LoadAll319_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext478_25(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Print124_4(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call AddItem243_34(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function Print319_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem488_5(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call FindNext419_12(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Address279_23(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub PrintLine319_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add128_16(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Load376_2(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Load449_37(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub Find319_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll344_23(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Address169_1(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Load330_24(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function FindNext319_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add147_21(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call LoadAll449_38(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Total197_35(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub Add319_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total222_34(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Sub419_28(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call AddItem479_26(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub AddItem319_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total247_21(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Address437_21(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Find280_30(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function Address319_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load247_23(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Sub2_37(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Total186_10(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub Sub319_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total213_7(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Load489_21(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call PrintLine59_34(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub Total319_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine325_8(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Find342_16(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call PrintLine251_34(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function SubTotal319_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine336_9(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Total349_3(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Total371_29(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub Load319_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find141_1(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call AddItem241_24(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Add418_14(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub LoadAll319_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load131_19(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call LoadAll463_24(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Find188_38(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function Print319_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll450_1(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Print125_27(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call SubTotal317_24(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub PrintLine319_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find72_10(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Load354_12(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Total371_5(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub Find319_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print394_34(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Address106_16(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Load297_21(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function FindNext319_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext85_34(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call FindNext87_20(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Add397_11(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub Add319_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load377_13(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Address88_34(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Find258_16(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub AddItem319_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print212_12(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Find110_20(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Add21_3(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function Address319_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add14_34(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Total390_34(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Address375_11(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub Sub319_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem297_16(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call PrintLine249_12(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call AddItem397_24(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub Total319_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub69_6(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call SubTotal458_15(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call LoadAll287_8(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function SubTotal319_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find425_5(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call LoadAll177_10(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call FindNext72_35(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub Load319_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll422_5(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Find401_17(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Load445_5(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub LoadAll319_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print149_39(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call FindNext177_38(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call LoadAll376_15(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Public Function Print319_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub360_27(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Sub482_37(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call Total19_33(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Function
Sub PrintLine319_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll101_26(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Find115_27(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call PrintLine276_21(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
Private Sub Find319_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext106_25(i) ' calls another
    total = total + x * 1 + Counter319
    total = total + x * 2 + Counter319
    total = total + x * 3 + Counter319
    Call Print473_39(i) ' calls another
    total = total + x * 5 + Counter319
    total = total + x * 6 + Counter319
    total = total + x * 7 + Counter319
    Call PrintLine367_38(i) ' calls another
    total = total + x * 9 + Counter319
    total = total + x * 10 + Counter319
    total = total + x * 11 + Counter319
End Sub
