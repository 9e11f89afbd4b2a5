Attribute VB_Name = "Module458"
Option Explicit
Declare Function GetTick458& Lib "kernel32" ()
Global Counter458 As Long
Global Const LIMIT458 = 100 ' upper bound
Private Sub Address458_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load205_29(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call AddItem132_13(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Print476_36(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Sub458_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print106_22(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Total470_38(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Find262_24(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub Total458_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add43_17(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Total450_34(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call SubTotal145_28(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub SubTotal458_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print216_32(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call LoadAll251_20(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Address377_21(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Load458_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext206_21(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Sub149_10(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call AddItem300_25(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub LoadAll458_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub131_28(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call SubTotal349_16(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Print94_34(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub Print458_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load376_26(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Print43_1(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Total206_2(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function PrintLine458_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print81_23(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Total361_39(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Address320_18(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub Find458_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address177_29(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Find323_11(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call PrintLine354_3(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub FindNext458_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add426_6(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Find121_9(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call LoadAll465_10(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Add458_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print458_6(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call SubTotal236_9(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call PrintLine96_9(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub AddItem458_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find225_13(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Print301_31(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Print464_12(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub Address458_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load122_28(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Total328_24(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Find491_23(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Sub458_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub8_19(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Sub170_37(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Address468_14(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub Total458_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total352_0(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call AddItem113_32(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call LoadAll331_36(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub SubTotal458_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find196_30(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Total346_18(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call LoadAll460_3(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Load458_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find396_22(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Address50_12(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call PrintLine363_6(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub LoadAll458_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add280_20(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call AddItem396_25(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call SubTotal88_13(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub Print458_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add154_38(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call FindNext58_13(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call LoadAll235_24(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function PrintLine458_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add126_18(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Print146_30(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Total99_37(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub Find458_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load121_17(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call FindNext273_38(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call AddItem288_25(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub FindNext458_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add158_34(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call LoadAll134_29(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Total52_36(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Add458_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll36_19(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Sub291_24(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Load341_13(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub AddItem458_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load201_33(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call AddItem259_30(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Load162_0(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub Address458_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem95_14(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call LoadAll333_10(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Address62_0(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Sub458_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext42_5(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Address249_29(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call FindNext104_3(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub Total458_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine247_2(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call AddItem422_23(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Print270_2(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub SubTotal458_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load355_11(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Sub455_28(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call LoadAll184_39(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Load458_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal240_17(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Add366_6(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Print170_18(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub LoadAll458_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add283_17(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call LoadAll212_11(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Print293_15(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub Print458_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext346_1(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call LoadAll336_19(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call LoadAll186_13(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function PrintLine458_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load241_17(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Add303_33(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call LoadAll254_5(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub Find458_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine220_17(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call LoadAll411_28(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call AddItem286_15(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub FindNext458_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal27_38(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Sub71_4(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call PrintLine245_28(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Add458_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load307_11(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call SubTotal385_28(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Load268_2(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub AddItem458_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total18_22(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Add456_0(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call AddItem247_30(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub Address458_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print373_19(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call SubTotal317_36(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call SubTotal86_39(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Public Function Sub458_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem411_34(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call Sub416_31(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Address423_11(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Function
Sub Total458_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address191_15(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call FindNext259_4(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Find104_2(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
Private Sub SubTotal458_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load36_6(i) ' calls another
    total = total + x * 1 + Counter458
    total = total + x * 2 + Counter458
    total = total + x * 3 + Counter458
    Call FindNext10_37(i) ' calls another
    total = total + x * 5 + Counter458
    total = total + x * 6 + Counter458
    total = total + x * 7 + Counter458
    Call Load327_39(i) ' calls another
    total = total + x * 9 + Counter458
    total = total + x * 10 + Counter458
    total = total + x * 11 + Counter458
End Sub
