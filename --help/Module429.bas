Attribute VB_Name = "Module429"
Option Explicit
Declare Function GetTick429& Lib "kernel32" ()
Global Counter429 As Long
Global Const LIMIT429 = 100 ' upper bound
Private Sub PrintLine429_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address21_5(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Add135_9(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call AddItem389_32(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function Find429_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal359_6(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call PrintLine179_22(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Add345_39(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub FindNext429_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total243_25(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call SubTotal214_7(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call AddItem59_38(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Add429_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll110_29(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call FindNext82_37(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call SubTotal425_24(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function AddItem429_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add21_3(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Add447_21(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call PrintLine39_30(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub Address429_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print488_24(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Address71_3(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Print455_9(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Sub429_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add38_34(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Add338_10(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Load120_30(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function Total429_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address470_24(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call FindNext294_5(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call PrintLine91_38(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub SubTotal429_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total19_33(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Add244_8(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call AddItem357_4(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Load429_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add356_4(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Total443_29(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Load17_13(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function LoadAll429_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find421_33(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Total488_8(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call AddItem447_10(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub Print429_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total351_25(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Add212_28(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call AddItem355_30(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub PrintLine429_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll424_39(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Address321_29(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Print46_10(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function Find429_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find74_8(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Total202_18(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call PrintLine221_16(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub FindNext429_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load35_19(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Address85_37(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Add108_12(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Add429_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address283_31(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Total309_7(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Load400_26(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function AddItem429_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub474_9(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Add173_7(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call FindNext200_15(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub Address429_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find412_6(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Load170_4(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call FindNext18_17(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Sub429_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print68_0(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Sub275_28(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Print449_27(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function Total429_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine186_3(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Print137_27(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call PrintLine453_0(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub SubTotal429_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add221_31(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Address340_10(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Add7_17(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Load429_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll209_38(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call LoadAll327_16(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Load461_13(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function LoadAll429_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext94_13(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Total249_7(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call AddItem265_0(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub Print429_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load263_31(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call SubTotal156_5(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Address299_15(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub PrintLine429_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load211_35(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call LoadAll115_36(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Add304_8(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function Find429_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add43_17(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call SubTotal156_5(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Sub362_1(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub FindNext429_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print296_36(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Add385_35(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Sub15_36(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Add429_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine59_34(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Address220_22(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Find345_13(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function AddItem429_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address227_15(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Sub161_34(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call LoadAll189_10(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub Address429_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print298_34(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Total282_22(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Find115_3(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Sub429_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll222_1(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Address193_37(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call LoadAll37_18(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function Total429_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll206_17(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Add72_0(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call FindNext475_4(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub SubTotal429_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load5_13(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Find368_2(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Address84_26(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Load429_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem30_19(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Load467_31(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Address156_2(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function LoadAll429_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load380_34(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call FindNext404_15(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call LoadAll424_3(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub Print429_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add431_13(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Find315_31(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call LoadAll72_31(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub PrintLine429_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total165_31(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call SubTotal331_22(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call SubTotal364_37(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Public Function Find429_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print497_39(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Sub195_24(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call FindNext197_18(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Function
Sub FindNext429_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print381_23(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Sub32_19(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Load60_18(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
Private Sub Add429_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find24_34(i) ' calls another
    total = total + x * 1 + Counter429
    total = total + x * 2 + Counter429
    total = total + x * 3 + Counter429
    Call Print217_7(i) ' calls another
    total = total + x * 5 + Counter429
    total = total + x * 6 + Counter429
    total = total + x * 7 + Counter429
    Call Find223_39(i) ' calls another
    total = total + x * 9 + Counter429
    total = total + x * 10 + Counter429
    total = total + x * 11 + Counter429
End Sub
