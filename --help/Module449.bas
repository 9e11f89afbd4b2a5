Attribute VB_Name = "Module449"
Option Explicit
Declare Function GetTick449& Lib "kernel32" ()
Global Counter449 As Long
Global Const LIMIT449 = 100 ' upper bound
Private Sub SubTotal449_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add425_7(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call AddItem92_5(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call LoadAll0_31(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Load449_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext58_25(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call LoadAll48_31(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Add121_11(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub LoadAll449_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal276_29(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Address435_23(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call LoadAll112_39(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub Print449_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print346_22(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call FindNext324_23(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call SubTotal297_8(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function PrintLine449_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total316_0(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Print424_28(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call SubTotal56_21(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub Find449_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find446_20(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call AddItem467_2(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call SubTotal484_25(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub FindNext449_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add177_27(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Add150_18(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Total36_4(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Add449_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total456_16(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call FindNext81_38(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call SubTotal62_39(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub AddItem449_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext93_38(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Load84_30(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call FindNext121_22(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub Address449_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub1_38(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Address224_18(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Address302_0(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Sub449_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total461_11(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Add242_10(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call SubTotal434_15(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub Total449_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll28_15(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call LoadAll208_27(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call AddItem176_29(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub SubTotal449_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal138_23(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Find292_18(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Load7_35(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Load449_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total367_21(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Find369_37(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call AddItem404_17(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub LoadAll449_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add464_4(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Load134_16(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call LoadAll184_39(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub Print449_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address292_34(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call AddItem217_24(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call AddItem412_33(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function PrintLine449_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine223_26(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call PrintLine252_9(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Sub193_14(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub Find449_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total186_10(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Sub335_4(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Print391_1(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub FindNext449_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total48_16(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call LoadAll434_17(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Add214_14(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Add449_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem47_2(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call LoadAll50_5(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call FindNext410_21(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub AddItem449_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem448_21(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Sub11_16(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call AddItem348_1(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub Address449_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address12_14(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Find449_17(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call AddItem257_8(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Sub449_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address287_3(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call AddItem408_37(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Find463_15(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub Total449_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print282_14(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Address15_23(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Add420_24(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub SubTotal449_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem248_5(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call LoadAll384_7(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call AddItem433_0(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Load449_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal325_28(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call FindNext3_32(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Load414_12(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub LoadAll449_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find14_20(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Sub174_21(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Find134_20(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub Print449_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll24_7(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Print331_13(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call FindNext458_9(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function PrintLine449_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll310_21(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call SubTotal201_32(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Load207_39(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub Find449_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address271_7(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Find372_22(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call PrintLine62_19(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub FindNext449_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub402_21(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Total268_0(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Address288_38(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Add449_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print9_11(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call FindNext222_29(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call LoadAll175_36(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub AddItem449_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find50_32(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Total236_32(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Find73_21(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub Address449_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print370_22(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Load476_22(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call LoadAll269_26(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Sub449_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add35_1(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call LoadAll184_27(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Add450_18(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub Total449_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine300_9(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call Sub381_18(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call LoadAll111_4(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub SubTotal449_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total157_39(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call FindNext317_30(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call PrintLine129_0(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Public Function Load449_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub88_11(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call SubTotal459_26(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call AddItem498_31(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Function
Sub LoadAll449_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext13_10(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call FindNext63_20(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call Address477_5(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
Private Sub Print449_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print21_35(i) ' calls another
    total = total + x * 1 + Counter449
    total = total + x * 2 + Counter449
    total = total + x * 3 + Counter449
    Call LoadAll385_6(i) ' calls another
    total = total + x * 5 + Counter449
    total = total + x * 6 + Counter449
    total = total + x * 7 + Counter449
    Call AddItem466_27(i) ' calls another
    total = total + x * 9 + Counter449
    total = total + x * 10 + Counter449
    total = total + x * 11 + Counter449
End Sub
