Attribute VB_Name = "Module122"
Option Explicit
Declare Function GetTick122& Lib "kernel32" ()
Global Counter122 As Long
Global Const LIMIT122 = 100 ' upper bound
Private Sub Address122_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine251_34(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Sub477_18(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call FindNext63_8(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Sub122_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print480_20(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call LoadAll307_12(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call PrintLine477_36(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub Total122_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load229_5(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Add63_21(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Sub165_6(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub SubTotal122_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find146_20(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Address255_11(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Load369_33(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Load122_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal381_20(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call PrintLine120_21(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call SubTotal142_7(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub LoadAll122_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine89_16(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Sub99_12(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call FindNext214_37(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub Print122_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print284_12(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call LoadAll154_9(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call SubTotal300_5(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function PrintLine122_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total229_15(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call PrintLine390_3(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Find155_35(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub Find122_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub25_26(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call SubTotal70_19(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Add237_15(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub FindNext122_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print55_37(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call AddItem275_2(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call AddItem219_34(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Add122_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll78_25(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Total288_16(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Load472_38(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub AddItem122_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal242_39(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call AddItem32_5(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Add395_37(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub Address122_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address408_38(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call FindNext354_17(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call FindNext463_28(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Sub122_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext417_26(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call SubTotal11_6(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Load394_20(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub Total122_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find71_35(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call SubTotal187_22(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Total97_27(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub SubTotal122_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext466_1(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Load316_2(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Total295_9(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Load122_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total345_19(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Sub307_20(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call PrintLine487_14(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub LoadAll122_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll172_3(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Address347_15(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call AddItem58_39(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub Print122_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add124_20(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call PrintLine93_0(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Find405_1(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function PrintLine122_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find223_39(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Total242_38(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Add90_6(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub Find122_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find168_22(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Sub236_7(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Find182_8(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub FindNext122_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal22_31(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Total286_30(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call AddItem460_9(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Add122_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load427_35(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call AddItem207_10(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call SubTotal369_32(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub AddItem122_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find86_20(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call AddItem418_27(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call LoadAll169_18(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub Address122_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total375_13(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Load283_35(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call PrintLine128_25(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Sub122_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem180_13(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Find459_7(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Print313_19(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub Total122_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load2_4(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call LoadAll460_15(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call LoadAll65_14(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub SubTotal122_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address387_11(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call AddItem210_7(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Load352_2(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Load122_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext298_37(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call SubTotal189_32(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call SubTotal45_8(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub LoadAll122_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal110_39(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Total275_5(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Total57_19(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub Print122_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext388_7(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call SubTotal327_26(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call AddItem432_13(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function PrintLine122_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address446_36(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Find130_36(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call PrintLine296_25(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub Find122_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address230_12(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Find85_21(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Address421_13(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub FindNext122_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem58_39(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Sub328_35(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call FindNext128_39(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Add122_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem283_6(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Print498_14(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call LoadAll27_28(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub AddItem122_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal182_15(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call Total345_19(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call SubTotal61_28(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub Address122_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub97_38(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call SubTotal347_18(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Find227_35(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Public Function Sub122_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine394_35(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call PrintLine41_16(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call AddItem383_26(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Function
Sub Total122_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find14_32(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call FindNext404_15(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call Address322_28(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
Private Sub SubTotal122_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine419_22(i) ' calls another
    total = total + x * 1 + Counter122
    total = total + x * 2 + Counter122
    total = total + x * 3 + Counter122
    Call FindNext356_3(i) ' calls another
    total = total + x * 5 + Counter122
    total = total + x * 6 + Counter122
    total = total + x * 7 + Counter122
    Call AddItem19_30(i) ' calls another
    total = total + x * 9 + Counter122
    total = total + x * 10 + Counter122
    total = total + x * 11 + Counter122
End Sub
