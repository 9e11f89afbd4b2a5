Attribute VB_Name = "Module138"
Option Explicit
Declare Function GetTick138& Lib "kernel32" ()
Global Counter138 As Long
Global Const LIMIT138 = 100 ' upper bound
Private Sub Load138_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total257_23(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Total463_33(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Address351_23(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function LoadAll138_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext32_15(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Total103_9(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Sub472_35(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub Print138_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find431_35(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Address308_18(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call PrintLine475_14(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub PrintLine138_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load317_13(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call PrintLine252_21(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Print383_33(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function Find138_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address249_5(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Find218_20(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call AddItem76_21(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub FindNext138_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find70_36(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Load316_38(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Sub118_5(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub Add138_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print390_26(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Find187_15(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Find229_33(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function AddItem138_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal367_22(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call LoadAll131_8(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call FindNext368_27(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub Address138_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find274_0(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Load429_9(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call SubTotal317_12(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub Sub138_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address235_31(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Add189_15(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Load396_18(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function Total138_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll314_5(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Print121_19(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Find188_14(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub SubTotal138_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem54_31(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Total441_19(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call AddItem136_9(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub Load138_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load317_13(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Address328_34(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call SubTotal361_16(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function LoadAll138_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total94_18(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Add165_27(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Address75_23(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub Print138_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add477_15(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Print428_24(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call SubTotal448_13(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub PrintLine138_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal310_31(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call SubTotal251_6(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Total233_23(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function Find138_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem167_38(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Address343_7(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call LoadAll91_24(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub FindNext138_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine32_37(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Total449_35(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Total122_2(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub Add138_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub383_16(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Sub138_9(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Add358_38(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function AddItem138_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine54_3(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Load423_39(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call AddItem324_37(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub Address138_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext0_11(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Load481_5(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Find140_38(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub Sub138_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find399_7(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Find213_37(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call FindNext231_32(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function Total138_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal351_26(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Total73_27(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Find268_30(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub SubTotal138_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find484_18(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Address455_3(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Sub336_3(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub Load138_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub409_14(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call SubTotal257_0(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call AddItem175_18(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function LoadAll138_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal202_19(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Find2_20(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call LoadAll79_36(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub Print138_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address43_19(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call AddItem381_4(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Load383_31(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub PrintLine138_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add321_15(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call AddItem252_25(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Total423_25(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function Find138_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub145_2(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Load366_24(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call PrintLine86_31(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub FindNext138_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem486_31(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Add490_26(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Load171_39(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub Add138_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find133_33(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Sub20_31(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Add288_0(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function AddItem138_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address39_23(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Load117_33(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Sub152_19(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub Address138_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total385_27(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Address382_28(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call LoadAll232_3(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub Sub138_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address66_8(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Total390_10(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Sub102_21(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function Total138_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal105_20(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Load379_11(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Total86_38(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub SubTotal138_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print188_24(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Load295_23(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Add361_11(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub Load138_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load402_24(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call PrintLine128_25(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Total71_5(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Public Function LoadAll138_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find434_8(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call PrintLine411_18(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Sub40_23(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Function
Sub Print138_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal72_29(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call AddItem190_27(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Total390_10(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
Private Sub PrintLine138_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine56_25(i) ' calls another
    total = total + x * 1 + Counter138
    total = total + x * 2 + Counter138
    total = total + x * 3 + Counter138
    Call Find364_6(i) ' calls another
    total = total + x * 5 + Counter138
    total = total + x * 6 + Counter138
    total = total + x * 7 + Counter138
    Call Find118_24(i) ' calls another
    total = total + x * 9 + Counter138
    total = total + x * 10 + Counter138
    total = total + x * 11 + Counter138
End Sub
