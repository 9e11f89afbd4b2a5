Attribute VB_Name = "Module258"
Option Explicit
Declare Function GetTick258& Lib "kernel32" ()
Global Counter258 As Long
Global Const LIMIT258 = 100 ' upper bound
Private Sub Load258_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add408_24(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call LoadAll241_18(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Load61_29(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function LoadAll258_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal456_29(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Total316_12(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call LoadAll281_2(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub Print258_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine426_27(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Load216_6(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Add72_36(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub PrintLine258_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print74_6(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call FindNext283_28(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call SubTotal211_10(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function Find258_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem475_18(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Sub496_23(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Print111_29(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub FindNext258_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext154_13(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Total255_1(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Load80_10(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub Add258_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add69_27(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call AddItem371_38(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call SubTotal311_30(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function AddItem258_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext143_0(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call SubTotal217_28(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call AddItem337_36(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub Address258_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal229_4(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call FindNext80_27(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Print199_25(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub Sub258_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add278_10(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Total363_1(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Find332_14(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function Total258_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll211_36(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Load199_35(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call FindNext115_28(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub SubTotal258_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem281_32(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Find75_7(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Print301_31(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub Load258_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print463_1(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call LoadAll447_4(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Sub479_28(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function LoadAll258_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add27_21(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Address248_30(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Find365_29(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub Print258_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total313_27(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call AddItem265_0(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call LoadAll380_23(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub PrintLine258_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total39_25(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Sub127_20(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Address326_36(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function Find258_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll43_12(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call FindNext286_25(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Total89_11(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub FindNext258_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find247_3(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Print436_16(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Load143_7(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub Add258_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext132_35(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call LoadAll236_11(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Sub57_30(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function AddItem258_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem37_12(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Sub443_4(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Address82_16(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub Address258_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll225_34(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Print283_37(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Print317_3(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub Sub258_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem5_20(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call FindNext15_20(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call LoadAll353_38(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function Total258_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext143_12(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Print432_8(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Add315_33(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub SubTotal258_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal165_32(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Load58_32(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call SubTotal288_17(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub Load258_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address191_27(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call LoadAll461_2(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call PrintLine488_1(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function LoadAll258_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find359_23(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call AddItem213_4(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Total105_31(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub Print258_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem279_10(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call FindNext73_10(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Total159_1(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub PrintLine258_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal460_25(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Print184_16(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call PrintLine412_29(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function Find258_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub54_33(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call SubTotal87_2(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call AddItem341_8(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub FindNext258_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load339_39(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Total302_14(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Sub108_39(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub Add258_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load357_21(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Load53_1(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Load436_38(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function AddItem258_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext136_31(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Total129_19(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Sub151_8(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub Address258_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext158_21(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Find176_14(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call FindNext191_36(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub Sub258_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load129_21(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Print167_33(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Sub231_0(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function Total258_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine356_13(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call LoadAll221_2(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call FindNext227_36(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub SubTotal258_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal495_14(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Find274_0(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Add413_19(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub Load258_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total181_3(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call LoadAll307_12(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Address153_17(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Public Function LoadAll258_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print239_33(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call Address46_16(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Load20_22(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Function
Sub Print258_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal350_27(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call LoadAll99_16(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Sub487_20(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
Private Sub PrintLine258_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load461_37(i) ' calls another
    total = total + x * 1 + Counter258
    total = total + x * 2 + Counter258
    total = total + x * 3 + Counter258
    Call SubTotal173_24(i) ' calls another
    total = total + x * 5 + Counter258
    total = total + x * 6 + Counter258
    total = total + x * 7 + Counter258
    Call Find243_31(i) ' calls another
    total = total + x * 9 + Counter258
    total = total + x * 10 + Counter258
    total = total + x * 11 + Counter258
End Sub
