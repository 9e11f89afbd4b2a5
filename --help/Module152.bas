Attribute VB_Name = "Module152"
Option Explicit
Declare Function GetTick152& Lib "kernel32" ()
Global Counter152 As Long
Global Const LIMIT152 = 100 ' upper bound
Private Sub Print152_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal105_20(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Sub415_20(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Total82_30(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function PrintLine152_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address287_39(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Print487_25(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Print476_24(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub Find152_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total269_35(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call PrintLine183_6(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Add404_4(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub FindNext152_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub229_2(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Sub85_2(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Add243_9(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function Add152_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load389_25(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call PrintLine91_2(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call FindNext122_9(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub AddItem152_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext380_15(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call PrintLine159_30(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call AddItem452_17(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub Address152_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine212_1(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call SubTotal20_21(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Total1_27(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function Sub152_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total103_33(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Load495_3(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Sub439_8(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub Total152_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub425_22(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call LoadAll248_11(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call LoadAll460_39(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub SubTotal152_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext308_27(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Total36_16(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call LoadAll498_25(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function Load152_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load488_22(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Total364_12(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Address262_16(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub LoadAll152_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext277_22(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call LoadAll468_31(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call PrintLine80_13(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub Print152_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub434_37(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call PrintLine352_29(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call FindNext240_11(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function PrintLine152_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll82_21(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Load429_21(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Sub331_32(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub Find152_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address220_22(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call PrintLine459_30(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Load213_21(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub FindNext152_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll307_12(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call PrintLine180_9(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call LoadAll376_39(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function Add152_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem394_27(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call FindNext428_39(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Address96_38(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub AddItem152_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub364_11(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call LoadAll379_24(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Address419_15(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub Address152_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add467_25(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call SubTotal125_24(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Address46_16(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function Sub152_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load155_31(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Total15_37(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call SubTotal107_6(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub Total152_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load479_19(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Sub12_3(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Find185_17(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub SubTotal152_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal315_26(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call AddItem188_5(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Total111_25(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function Load152_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub157_38(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call PrintLine48_21(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Address285_5(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub LoadAll152_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine261_12(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call LoadAll442_9(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Print385_7(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub Print152_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll3_28(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Load313_29(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Add381_15(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function PrintLine152_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem433_0(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Add96_12(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Sub454_5(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub Find152_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add3_9(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Address214_4(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Load264_6(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub FindNext152_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal20_33(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call PrintLine324_33(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Find91_15(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function Add152_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address91_7(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Total100_24(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Print464_12(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub AddItem152_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print257_3(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Total424_36(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Sub29_22(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub Address152_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine353_28(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Total23_5(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call PrintLine430_23(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function Sub152_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address292_10(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call LoadAll250_9(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Add188_16(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub Total152_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine292_5(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Print410_6(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Add7_17(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub SubTotal152_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal265_16(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call LoadAll444_7(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Total490_30(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function Load152_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext69_14(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Print130_22(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Total171_1(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub LoadAll152_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load282_12(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call AddItem492_37(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Load319_35(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub Print152_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add401_19(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call PrintLine424_29(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call AddItem11_38(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Public Function PrintLine152_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find436_30(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Find209_29(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call Add303_9(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Function
Sub Find152_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext478_25(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call SubTotal132_17(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call AddItem373_0(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
Private Sub FindNext152_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total207_1(i) ' calls another
    total = total + x * 1 + Counter152
    total = total + x * 2 + Counter152
    total = total + x * 3 + Counter152
    Call Print370_10(i) ' calls another
    total = total + x * 5 + Counter152
    total = total + x * 6 + Counter152
    total = total + x * 7 + Counter152
    Call LoadAll386_17(i) ' calls another
    total = total + x * 9 + Counter152
    total = total + x * 10 + Counter152
    total = total + x * 11 + Counter152
End Sub
