Attribute VB_Name = "Module77"
Option Explicit
Declare Function GetTick77& Lib "kernel32" ()
Global Counter77 As Long
Global Const LIMIT77 = 100 ' upper bound
Private Sub SubTotal77_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal473_24(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Sub183_12(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Sub429_18(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Load77_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine173_28(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Total280_0(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Add317_19(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub LoadAll77_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total37_3(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Print458_30(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call PrintLine263_22(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub Print77_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine164_1(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Total467_17(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Total190_6(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function PrintLine77_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll431_20(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Sub386_13(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call SubTotal160_25(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub Find77_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem497_20(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Total293_11(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call FindNext335_0(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub FindNext77_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub131_16(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Load344_34(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Sub137_34(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Add77_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total350_2(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Total378_22(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Print473_39(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub AddItem77_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print53_39(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call AddItem394_15(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call LoadAll4_27(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub Address77_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll93_34(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call PrintLine386_31(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Find298_0(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Sub77_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext165_2(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Address348_14(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Find371_35(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub Total77_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find451_3(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Add490_38(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Total81_31(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub SubTotal77_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal410_3(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Sub61_38(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call LoadAll153_34(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Load77_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll412_15(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call PrintLine304_29(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call PrintLine287_34(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub LoadAll77_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal232_1(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Find115_39(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call AddItem224_29(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub Print77_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub5_22(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Sub355_32(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call PrintLine369_12(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function PrintLine77_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load371_7(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Print14_6(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Load309_9(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub Find77_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine208_17(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Total360_16(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call LoadAll487_24(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub FindNext77_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem494_35(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Print405_23(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call LoadAll366_13(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Add77_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem394_3(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call PrintLine390_39(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Find331_3(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub AddItem77_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub222_9(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Total99_37(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call PrintLine28_17(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub Address77_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find441_37(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Total130_18(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Add459_9(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Sub77_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll171_4(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call PrintLine13_32(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call AddItem437_8(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub Total77_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll127_24(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Address263_15(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call LoadAll100_3(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub SubTotal77_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find233_17(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call LoadAll310_9(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Add301_35(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Load77_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext278_33(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Address407_27(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call FindNext449_18(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub LoadAll77_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load268_2(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call AddItem40_9(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Find14_20(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub Print77_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem295_6(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Sub337_38(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Print37_19(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function PrintLine77_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll404_35(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call LoadAll471_28(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Add92_16(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub Find77_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add261_3(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call PrintLine47_10(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Total52_12(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub FindNext77_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load132_30(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Load31_11(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call LoadAll354_1(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Add77_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load382_8(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Total414_34(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call SubTotal480_5(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub AddItem77_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add215_13(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Add41_19(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Address87_23(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub Address77_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print431_21(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call PrintLine122_7(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Find43_39(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Sub77_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine161_28(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call LoadAll154_21(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call LoadAll240_19(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub Total77_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load412_2(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Find209_5(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Find281_29(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub SubTotal77_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address499_7(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Find128_14(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call PrintLine93_24(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Public Function Load77_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load48_6(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call PrintLine258_27(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call PrintLine412_5(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Function
Sub LoadAll77_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address185_33(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Print32_12(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call AddItem241_0(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
Private Sub Print77_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub6_21(i) ' calls another
    total = total + x * 1 + Counter77
    total = total + x * 2 + Counter77
    total = total + x * 3 + Counter77
    Call Load91_35(i) ' calls another
    total = total + x * 5 + Counter77
    total = total + x * 6 + Counter77
    total = total + x * 7 + Counter77
    Call Sub127_8(i) ' calls another
    total = total + x * 9 + Counter77
    total = total + x * 10 + Counter77
    total = total + x * 11 + Counter77
End Sub
