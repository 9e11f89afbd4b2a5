Attribute VB_Name = "Module144"
Option Explicit
Declare Function GetTick144& Lib "kernel32" ()
Global Counter144 As Long
Global Const LIMIT144 = 100 ' upper bound
Private Sub Add144_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add311_37(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Load324_6(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Find350_8(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function AddItem144_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal190_7(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Find497_17(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call LoadAll104_23(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub Address144_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print194_30(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Load40_14(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call LoadAll467_8(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Sub144_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add39_9(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Add373_23(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call PrintLine192_9(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function Total144_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll360_31(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call SubTotal386_3(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call FindNext342_29(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub SubTotal144_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find20_38(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Address69_29(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Find240_34(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Load144_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal146_3(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Print167_9(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Add58_26(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function LoadAll144_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub78_21(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Load61_17(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call PrintLine134_7(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub Print144_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total205_3(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Add12_0(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call FindNext418_13(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub PrintLine144_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub116_7(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Load92_34(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call LoadAll98_5(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function Find144_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext174_17(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Add213_3(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call PrintLine261_0(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub FindNext144_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll403_0(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call LoadAll181_30(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call AddItem375_34(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Add144_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load471_27(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call PrintLine346_11(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call FindNext369_38(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function AddItem144_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address284_6(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call PrintLine39_18(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Print218_30(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub Address144_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext488_15(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call AddItem255_34(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call AddItem254_11(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Sub144_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total69_31(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call SubTotal158_15(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Find441_37(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function Total144_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal173_0(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Sub107_28(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call SubTotal374_3(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub SubTotal144_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine162_27(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call SubTotal178_19(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Add424_32(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Load144_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address475_7(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Print136_4(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Total487_33(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function LoadAll144_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll73_18(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Load260_34(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Load184_2(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub Print144_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add297_39(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Load77_25(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Print311_33(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub PrintLine144_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub31_32(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call AddItem377_8(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Load205_17(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function Find144_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll384_31(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call AddItem467_26(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Print440_0(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub FindNext144_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine175_2(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call LoadAll389_26(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Address364_22(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Add144_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub466_17(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Total124_36(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Address366_32(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function AddItem144_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine41_4(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Sub375_36(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Sub229_26(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub Address144_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll451_36(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Find368_2(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call FindNext129_14(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Sub144_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load217_17(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Add340_8(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Print159_5(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function Total144_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load111_3(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Sub185_34(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Add94_2(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub SubTotal144_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add333_15(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call AddItem79_18(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Find102_4(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Load144_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub333_18(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Add265_11(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Total452_8(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function LoadAll144_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find132_34(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Sub175_20(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call FindNext185_18(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub Print144_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address446_24(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Add19_29(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call SubTotal183_14(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub PrintLine144_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll352_3(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call SubTotal38_39(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Total224_20(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function Find144_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem25_12(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call AddItem479_26(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call Address24_38(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub FindNext144_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address418_4(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Sub287_28(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call SubTotal251_6(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Add144_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem199_6(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Add179_1(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call AddItem22_39(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Public Function AddItem144_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext150_5(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call SubTotal151_22(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call SubTotal112_25(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Function
Sub Address144_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address237_5(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Sub206_37(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call SubTotal437_0(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
Private Sub Sub144_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem445_36(i) ' calls another
    total = total + x * 1 + Counter144
    total = total + x * 2 + Counter144
    total = total + x * 3 + Counter144
    Call Add32_16(i) ' calls another
    total = total + x * 5 + Counter144
    total = total + x * 6 + Counter144
    total = total + x * 7 + Counter144
    Call AddItem97_0(i) ' calls another
    total = total + x * 9 + Counter144
    total = total + x * 10 + Counter144
    total = total + x * 11 + Counter144
End Sub
