Attribute VB_Name = "Module383"
Option Explicit
Declare Function GetTick383& Lib "kernel32" ()
Global Counter383 As Long
Global Const LIMIT383 = 100 ' upper bound
Private Sub FindNext383_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add487_29(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Find115_15(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Total85_39(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Add383_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address318_20(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Sub259_8(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call PrintLine176_37(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub AddItem383_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub159_36(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Sub232_11(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call FindNext369_38(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub Address383_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address44_30(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call PrintLine331_26(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Add295_5(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Sub383_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem482_11(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Add19_17(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call AddItem92_5(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub Total383_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem10_39(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Find311_11(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call PrintLine149_16(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub SubTotal383_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address422_0(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Find60_10(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call AddItem128_17(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Load383_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print128_36(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call PrintLine332_1(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call LoadAll498_1(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub LoadAll383_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine189_0(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call LoadAll120_19(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Total424_12(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub Print383_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address59_3(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call AddItem415_30(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call SubTotal45_8(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function PrintLine383_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load363_27(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call FindNext231_8(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call LoadAll31_12(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub Find383_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext239_24(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call FindNext480_35(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Add493_23(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub FindNext383_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext229_10(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Load20_22(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call FindNext384_11(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Add383_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub15_24(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call SubTotal478_7(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call AddItem359_14(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub AddItem383_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub192_3(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Load58_20(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Load339_3(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub Address383_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext442_1(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Add388_20(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call AddItem235_6(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Sub383_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add372_24(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Print395_33(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Print449_39(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub Total383_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add10_26(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Load231_15(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call PrintLine470_31(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub SubTotal383_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print40_28(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call SubTotal221_36(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Total323_29(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Load383_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print195_29(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call LoadAll307_24(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Load356_34(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub LoadAll383_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll362_29(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Address153_29(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call PrintLine446_19(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub Print383_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext375_20(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Find2_8(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Total135_1(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function PrintLine383_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll136_15(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Find212_26(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Sub95_28(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub Find383_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext459_32(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Add267_21(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call PrintLine382_23(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub FindNext383_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address127_19(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call PrintLine419_34(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Load54_24(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Add383_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine417_36(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call SubTotal110_39(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call FindNext32_39(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub AddItem383_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext279_8(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Address378_32(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call SubTotal414_35(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub Address383_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add2_10(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Address435_35(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Add483_9(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Sub383_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find498_4(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call PrintLine357_36(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call FindNext48_23(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub Total383_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find164_2(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Add375_21(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Sub372_27(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub SubTotal383_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll125_38(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Total355_33(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call PrintLine69_24(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Load383_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem313_0(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Address420_2(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call LoadAll414_13(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub LoadAll383_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext241_34(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Address266_12(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Load41_13(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub Print383_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext388_19(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Total390_10(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Find305_5(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function PrintLine383_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print405_23(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Find149_29(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call LoadAll357_22(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub Find383_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem193_24(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Load271_11(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Find475_3(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub FindNext383_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub107_28(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call SubTotal463_22(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Add406_2(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Public Function Add383_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find178_0(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call AddItem158_23(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Load289_29(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Function
Sub AddItem383_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load261_9(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call Address181_13(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call SubTotal55_10(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
Private Sub Address383_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find27_19(i) ' calls another
    total = total + x * 1 + Counter383
    total = total + x * 2 + Counter383
    total = total + x * 3 + Counter383
    Call LoadAll365_14(i) ' calls another
    total = total + x * 5 + Counter383
    total = total + x * 6 + Counter383
    total = total + x * 7 + Counter383
    Call Load399_27(i) ' calls another
    total = total + x * 9 + Counter383
    total = total + x * 10 + Counter383
    total = total + x * 11 + Counter383
End Sub
