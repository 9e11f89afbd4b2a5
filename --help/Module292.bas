Attribute VB_Name = "Module292"
Option Explicit
Declare Function GetTick292& Lib "kernel32" ()
Global Counter292 As Long
Global Const LIMIT292 = 100 ' upper bound
Private Sub Total292_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print348_20(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Total460_36(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call AddItem347_38(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function SubTotal292_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine187_38(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call AddItem59_14(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Print56_36(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Load292_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll161_2(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Load61_29(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call LoadAll74_5(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub LoadAll292_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal225_20(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Load326_4(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call LoadAll108_31(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function Print292_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add439_29(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Address183_11(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Add20_28(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub PrintLine292_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address74_24(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Load460_38(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call AddItem324_1(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub Find292_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine408_21(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Print55_1(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Sub80_31(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function FindNext292_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub297_30(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Total164_32(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Add348_24(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Add292_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find478_12(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Print160_28(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call SubTotal406_31(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub AddItem292_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll294_25(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call LoadAll186_37(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Load294_0(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function Address292_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem259_30(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call PrintLine51_30(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Total327_13(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Sub292_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub423_36(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Add85_35(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call AddItem77_20(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub Total292_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal288_5(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Address360_14(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Address330_32(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function SubTotal292_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add396_36(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Address388_34(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call FindNext402_17(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Load292_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find129_13(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Find394_0(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Sub2_13(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub LoadAll292_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print442_10(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Sub384_27(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Load44_22(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function Print292_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address267_35(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call LoadAll467_8(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Load160_26(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub PrintLine292_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address26_12(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Add402_18(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call AddItem172_33(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub Find292_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem320_17(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Load348_6(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call SubTotal52_1(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function FindNext292_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print355_25(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Find0_22(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call LoadAll284_11(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Add292_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub495_36(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Address349_25(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call AddItem160_9(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub AddItem292_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load421_29(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Address499_31(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call SubTotal437_24(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function Address292_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub130_5(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Address474_8(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Load413_1(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Sub292_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address344_6(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call LoadAll375_16(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call LoadAll91_0(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub Total292_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add118_2(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call LoadAll472_39(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Load162_36(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function SubTotal292_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext34_37(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call SubTotal403_10(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call LoadAll124_15(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Load292_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total415_33(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Load458_28(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Sub134_37(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub LoadAll292_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total107_5(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Sub45_6(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call SubTotal286_7(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function Print292_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext67_4(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call SubTotal248_21(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Address364_22(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub PrintLine292_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find151_39(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Load48_6(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Load159_3(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub Find292_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total17_23(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Find201_37(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call AddItem351_34(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function FindNext292_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal189_20(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Sub395_28(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Total6_34(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Add292_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print372_8(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call AddItem140_5(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Sub352_23(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub AddItem292_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll64_27(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Load42_12(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Find409_33(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function Address292_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine478_35(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call AddItem289_36(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Load468_30(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Sub292_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address243_35(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call SubTotal339_14(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Find272_14(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub Total292_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine226_11(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call SubTotal443_30(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call SubTotal214_31(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Public Function SubTotal292_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal401_12(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call FindNext469_34(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call SubTotal374_39(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Function
Sub Load292_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find214_12(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call Add374_22(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call LoadAll437_14(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
Private Sub LoadAll292_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll245_2(i) ' calls another
    total = total + x * 1 + Counter292
    total = total + x * 2 + Counter292
    total = total + x * 3 + Counter292
    Call SubTotal3_26(i) ' calls another
    total = total + x * 5 + Counter292
    total = total + x * 6 + Counter292
    total = total + x * 7 + Counter292
    Call Add232_8(i) ' calls another
    total = total + x * 9 + Counter292
    total = total + x * 10 + Counter292
    total = total + x * 11 + Counter292
End Sub
