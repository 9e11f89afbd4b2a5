Attribute VB_Name = "Module367"
Option Explicit
Declare Function GetTick367& Lib "kernel32" ()
Global Counter367 As Long
Global Const LIMIT367 = 100 ' upper bound
Private Sub LoadAll367_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find387_19(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Add264_0(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call LoadAll26_17(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function Print367_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine421_20(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Address306_20(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Find127_3(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub PrintLine367_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll430_21(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Load404_34(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call AddItem131_38(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub Find367_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal242_39(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Address346_4(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Print297_23(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function FindNext367_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext104_27(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Total22_18(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call FindNext428_27(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub Add367_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print286_34(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Find277_21(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call LoadAll471_28(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub AddItem367_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add78_30(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Address107_15(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call LoadAll327_28(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function Address367_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem456_25(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Sub268_11(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call AddItem254_11(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub Sub367_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext33_2(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Total490_18(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Find434_32(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub Total367_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll267_28(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call SubTotal417_8(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Add235_17(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function SubTotal367_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext471_8(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call PrintLine25_8(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Address162_8(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub Load367_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine160_17(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Address409_1(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Total46_18(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub LoadAll367_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address402_20(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Total258_10(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call SubTotal67_10(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function Print367_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print312_20(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call AddItem330_19(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Load268_14(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub PrintLine367_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll286_21(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Load382_20(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call SubTotal479_30(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub Find367_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext105_38(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Address336_2(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call AddItem38_23(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function FindNext367_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub71_16(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Address207_23(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Print320_12(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub Add367_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine228_33(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call SubTotal258_23(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Add264_0(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub AddItem367_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem126_31(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call LoadAll353_26(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call FindNext18_17(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function Address367_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find279_31(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Find336_34(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Load371_31(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub Sub367_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine396_21(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Add111_9(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Print264_32(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub Total367_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add71_25(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call FindNext309_38(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call PrintLine243_18(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function SubTotal367_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal122_15(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Print297_23(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Total211_33(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub Load367_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub75_0(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Add495_33(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Find222_4(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub LoadAll367_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal342_35(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Add251_37(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Load389_37(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function Print367_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem76_21(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Load165_33(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Address354_8(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub PrintLine367_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext347_24(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Add460_8(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call LoadAll218_5(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub Find367_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address46_28(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call AddItem297_16(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call AddItem232_33(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function FindNext367_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll64_39(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Load258_36(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call FindNext254_9(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub Add367_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address396_26(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call AddItem16_33(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Load196_2(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub AddItem367_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load202_8(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Print163_13(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Load55_23(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function Address367_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address211_7(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Add470_34(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call FindNext440_15(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub Sub367_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total429_19(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call FindNext452_39(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call PrintLine204_21(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub Total367_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll292_15(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Find27_7(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call LoadAll475_12(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function SubTotal367_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal384_17(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Address350_36(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call SubTotal449_12(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub Load367_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total90_10(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Sub207_0(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Sub494_1(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub LoadAll367_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address34_16(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Find407_23(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call Total306_34(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Public Function Print367_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem490_39(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call Load390_24(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call SubTotal100_25(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Function
Sub PrintLine367_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add264_12(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call LoadAll226_9(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call AddItem117_16(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
Private Sub Find367_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub395_28(i) ' calls another
    total = total + x * 1 + Counter367
    total = total + x * 2 + Counter367
    total = total + x * 3 + Counter367
    Call LoadAll12_31(i) ' calls another
    total = total + x * 5 + Counter367
    total = total + x * 6 + Counter367
    total = total + x * 7 + Counter367
    Call LoadAll25_30(i) ' calls another
    total = total + x * 9 + Counter367
    total = total + x * 10 + Counter367
    total = total + x * 11 + Counter367
End Sub
