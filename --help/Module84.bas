Attribute VB_Name = "Module84"
Option Explicit
Declare Function GetTick84& Lib "kernel32" ()
Global Counter84 As Long
Global Const LIMIT84 = 100 ' upper bound
Private Sub Add84_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem300_13(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Print321_23(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Sub478_17(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function AddItem84_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine19_14(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Address122_0(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call AddItem421_12(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub Address84_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine34_23(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call PrintLine426_15(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Sub59_16(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Sub84_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal254_39(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Sub233_22(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Find440_14(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function Total84_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total197_35(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call SubTotal66_11(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Load102_12(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub SubTotal84_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find152_26(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Load278_28(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Total109_15(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Load84_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll124_39(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Find32_26(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Load256_14(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function LoadAll84_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal472_25(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Total430_30(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call SubTotal158_39(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub Print84_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print121_19(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Print79_37(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Print111_5(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub PrintLine84_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll14_29(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Sub159_0(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Load224_34(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function Find84_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address499_19(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Print154_22(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Total134_2(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub FindNext84_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext364_19(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call LoadAll59_8(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Address443_15(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Add84_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine88_17(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Find202_24(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call PrintLine288_33(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function AddItem84_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total380_32(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call FindNext463_28(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call FindNext31_16(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub Address84_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add266_34(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call SubTotal67_34(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call FindNext255_32(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Sub84_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll120_7(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Load443_7(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call PrintLine440_13(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function Total84_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add497_7(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Total445_15(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call PrintLine357_0(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub SubTotal84_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total423_13(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call FindNext494_9(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Address364_10(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Load84_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem60_1(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call AddItem479_14(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Total28_0(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function LoadAll84_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub445_26(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Print157_7(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Sub91_8(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub Print84_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll364_27(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Total253_15(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call SubTotal415_10(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub PrintLine84_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address193_25(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Sub270_9(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Load364_38(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function Find84_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub11_16(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Load235_23(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Print65_15(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub FindNext84_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add166_26(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call SubTotal58_19(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Total341_23(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Add84_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext27_20(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Total404_20(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Total275_5(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function AddItem84_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address427_19(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Print95_21(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Add14_22(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub Address84_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal71_18(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call LoadAll65_14(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Print464_12(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Sub84_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal345_20(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call SubTotal95_6(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Total210_10(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function Total84_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub253_14(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Sub326_13(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Address111_11(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub SubTotal84_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub17_10(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Sub3_12(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call FindNext111_32(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Load84_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub343_20(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call PrintLine293_4(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Total37_27(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function LoadAll84_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load104_10(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call FindNext212_15(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Print63_17(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub Print84_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal285_8(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call SubTotal374_15(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Load7_11(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub PrintLine84_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll385_30(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call PrintLine290_7(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Address2_24(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function Find84_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem209_32(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call AddItem59_2(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call SubTotal152_33(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub FindNext84_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load373_17(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Find65_5(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Find192_34(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Add84_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print382_10(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call FindNext361_10(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call SubTotal98_15(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Public Function AddItem84_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll262_33(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call LoadAll482_29(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call PrintLine198_3(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Function
Sub Address84_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print208_4(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Find114_4(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call Address458_24(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
Private Sub Sub84_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext136_31(i) ' calls another
    total = total + x * 1 + Counter84
    total = total + x * 2 + Counter84
    total = total + x * 3 + Counter84
    Call Total301_15(i) ' calls another
    total = total + x * 5 + Counter84
    total = total + x * 6 + Counter84
    total = total + x * 7 + Counter84
    Call SubTotal357_8(i) ' calls another
    total = total + x * 9 + Counter84
    total = total + x * 10 + Counter84
    total = total + x * 11 + Counter84
End Sub
