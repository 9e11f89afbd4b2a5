Attribute VB_Name = "Module497"
Option Explicit
Declare Function GetTick497& Lib "kernel32" ()
Global Counter497 As Long
Global Const LIMIT497 = 100 ' upper bound
Private Sub SubTotal497_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem280_9(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Load38_28(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call LoadAll7_12(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Load497_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print360_8(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Print61_7(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call FindNext369_2(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub LoadAll497_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total342_34(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Address204_38(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call FindNext271_4(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub Print497_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem139_18(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Add97_23(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call FindNext268_19(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function PrintLine497_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add420_24(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Sub331_20(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Sub434_25(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub Find497_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine193_32(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call FindNext242_21(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call FindNext480_23(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub FindNext497_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext313_22(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call AddItem454_39(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Sub332_7(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Add497_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load270_12(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call SubTotal3_38(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Total302_26(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub AddItem497_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine374_19(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call FindNext391_16(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Add254_10(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub Address497_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find414_16(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Address55_31(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Add191_1(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Sub497_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address312_26(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Sub270_9(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call PrintLine406_35(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub Total497_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find273_13(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call PrintLine414_3(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Total167_17(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub SubTotal497_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine444_33(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call LoadAll273_10(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Find375_7(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Load497_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add215_13(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Find11_11(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call LoadAll295_12(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub LoadAll497_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find212_38(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call PrintLine313_20(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Load282_0(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub Print497_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem35_14(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Sub180_3(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call SubTotal290_3(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function PrintLine497_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add487_17(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call SubTotal207_14(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call FindNext495_8(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub Find497_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal287_30(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call PrintLine118_23(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Total493_27(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub FindNext497_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load94_32(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call PrintLine294_3(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Print359_33(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Add497_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print156_32(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Add197_7(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call AddItem46_27(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub AddItem497_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal423_2(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call AddItem394_15(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Find225_13(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub Address497_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load73_17(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Sub316_35(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Total429_31(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Sub497_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address470_36(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Add64_8(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call FindNext84_11(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub Total497_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll348_31(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call SubTotal266_15(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Find286_12(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub SubTotal497_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add82_38(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Add335_1(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call LoadAll354_25(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Load497_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal98_3(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call SubTotal104_33(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call AddItem424_21(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub LoadAll497_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find20_26(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call AddItem435_10(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Load424_14(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub Print497_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub129_30(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Sub499_32(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Total112_36(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function PrintLine497_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll329_38(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call AddItem86_35(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Add305_19(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub Find497_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext348_35(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call FindNext257_6(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call FindNext308_39(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub FindNext497_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext60_11(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Add331_17(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Sub15_24(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Add497_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext204_23(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call LoadAll151_12(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call SubTotal191_30(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub AddItem497_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll335_8(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Sub26_25(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call PrintLine458_7(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub Address497_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem354_19(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Print365_15(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Sub131_28(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Sub497_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print373_31(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call FindNext313_34(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Sub477_6(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub Total497_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find313_9(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call LoadAll261_34(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Load230_28(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub SubTotal497_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add431_37(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call LoadAll367_12(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Total79_33(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Public Function Load497_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load16_38(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call FindNext358_13(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call Address304_22(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Function
Sub LoadAll497_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print326_18(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Find153_1(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call PrintLine0_33(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
Private Sub Print497_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub15_36(i) ' calls another
    total = total + x * 1 + Counter497
    total = total + x * 2 + Counter497
    total = total + x * 3 + Counter497
    Call Find263_23(i) ' calls another
    total = total + x * 5 + Counter497
    total = total + x * 6 + Counter497
    total = total + x * 7 + Counter497
    Call FindNext169_10(i) ' calls another
    total = total + x * 9 + Counter497
    total = total + x * 10 + Counter497
    total = total + x * 11 + Counter497
End Sub
