Attribute VB_Name = "Module124"
Option Explicit
Declare Function GetTick124& Lib "kernel32" ()
Global Counter124 As Long
Global Const LIMIT124 = 100 ' upper bound
Private Sub Total124_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load254_28(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call AddItem489_28(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Add42_18(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function SubTotal124_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find91_3(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Print297_11(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Print95_21(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Load124_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal310_19(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call PrintLine361_20(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call LoadAll459_28(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub LoadAll124_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine166_35(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Address322_4(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call FindNext387_20(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function Print124_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll474_1(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Address102_20(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Add474_18(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub PrintLine124_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem39_22(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call PrintLine290_31(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Total63_25(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub Find124_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine34_23(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call FindNext356_15(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Print126_2(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function FindNext124_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal399_26(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Print112_4(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Address164_18(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Add124_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find238_36(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Sub279_12(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call LoadAll49_6(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub AddItem124_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add161_7(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Find147_19(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call SubTotal353_0(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function Address124_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total319_33(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Find156_10(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call FindNext349_22(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Sub124_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load292_2(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call LoadAll85_6(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call PrintLine391_2(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub Total124_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem455_14(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Address225_17(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Load253_29(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function SubTotal124_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load191_7(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call SubTotal36_5(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Find149_17(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Load124_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub375_0(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Print298_10(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Address432_2(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub LoadAll124_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext131_0(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call FindNext372_35(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Add294_18(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function Print124_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total69_19(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Load329_37(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call LoadAll398_29(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub PrintLine124_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll391_36(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Sub73_26(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call PrintLine224_1(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub Find124_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub128_7(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Print451_25(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Load261_21(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function FindNext124_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext471_32(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call LoadAll22_9(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Address464_6(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Add124_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine30_15(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Total178_6(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Print463_13(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub AddItem124_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext278_21(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call PrintLine30_27(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call LoadAll294_13(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function Address124_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext239_24(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call SubTotal342_35(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Sub181_14(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Sub124_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load376_26(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Find39_19(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call SubTotal56_9(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub Total124_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem164_17(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call PrintLine424_5(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call FindNext467_12(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function SubTotal124_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem28_9(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Total132_16(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call PrintLine276_33(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Load124_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load101_37(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call FindNext464_39(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call AddItem113_32(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub LoadAll124_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add62_10(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call LoadAll93_34(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call AddItem170_11(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function Print124_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll48_31(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call SubTotal472_25(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call FindNext492_11(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub PrintLine124_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll321_34(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Total259_9(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call LoadAll323_8(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub Find124_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address89_21(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Load146_28(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call PrintLine199_14(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function FindNext124_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll100_3(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call LoadAll381_10(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Total8_32(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Add124_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load225_21(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Address384_14(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Address478_4(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub AddItem124_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll374_29(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Total371_29(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Address482_24(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function Address124_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem293_20(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Total490_6(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Find33_1(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Sub124_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address318_20(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Load60_18(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call FindNext177_2(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub Total124_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext204_23(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call LoadAll317_2(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Load264_18(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Public Function SubTotal124_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem15_34(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call FindNext434_21(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call SubTotal130_31(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Function
Sub Load124_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print322_22(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Sub238_29(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Address197_9(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
Private Sub LoadAll124_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add156_36(i) ' calls another
    total = total + x * 1 + Counter124
    total = total + x * 2 + Counter124
    total = total + x * 3 + Counter124
    Call Load299_7(i) ' calls another
    total = total + x * 5 + Counter124
    total = total + x * 6 + Counter124
    total = total + x * 7 + Counter124
    Call Address276_38(i) ' calls another
    total = total + x * 9 + Counter124
    total = total + x * 10 + Counter124
    total = total + x * 11 + Counter124
End Sub
