Attribute VB_Name = "Module102"
Option Explicit
Declare Function GetTick102& Lib "kernel32" ()
Global Counter102 As Long
Global Const LIMIT102 = 100 ' upper bound
Private Sub Load102_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext71_12(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Add317_19(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Load474_0(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function LoadAll102_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print204_8(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Sub472_11(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call LoadAll331_24(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub Print102_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext196_7(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Sub58_17(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call FindNext358_25(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub PrintLine102_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext206_21(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Sub350_1(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Total193_39(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function Find102_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load27_15(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Sub270_21(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Add123_21(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub FindNext102_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine55_38(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Load139_35(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call SubTotal288_29(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub Add102_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll391_0(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Print389_39(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call PrintLine153_24(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function AddItem102_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine345_12(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Print425_3(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call AddItem400_9(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub Address102_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem60_37(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call FindNext209_18(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call AddItem467_38(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub Sub102_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print36_32(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call FindNext229_10(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Address316_10(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function Total102_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address468_38(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Sub184_23(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Find179_23(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub SubTotal102_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total279_37(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Address437_9(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call SubTotal464_9(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub Load102_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total243_37(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Print473_27(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Find266_20(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function LoadAll102_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find281_17(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call PrintLine131_34(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call PrintLine118_23(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub Print102_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add429_39(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Load14_4(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call AddItem185_8(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub PrintLine102_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll9_22(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call SubTotal103_22(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call SubTotal494_3(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function Find102_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine314_31(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Sub427_8(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call PrintLine151_2(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub FindNext102_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total460_36(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call PrintLine0_33(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Address121_1(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub Add102_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print221_39(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Address120_38(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Total262_30(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function AddItem102_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub232_23(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Add46_14(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Sub12_39(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub Address102_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub12_3(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Address370_28(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Address51_35(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub Sub102_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total108_4(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call PrintLine323_34(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call PrintLine170_19(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function Total102_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address10_16(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call LoadAll140_35(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Print464_36(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub SubTotal102_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll172_27(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call AddItem168_25(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call PrintLine441_24(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub Load102_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem260_17(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Address55_7(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call LoadAll37_18(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function LoadAll102_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load491_7(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Total296_20(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Print225_35(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub Print102_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address55_31(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call SubTotal483_38(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Address401_21(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub PrintLine102_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem295_6(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Load477_21(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call LoadAll361_6(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function Find102_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load359_31(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call PrintLine2_31(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call AddItem149_20(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub FindNext102_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address181_25(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Sub323_16(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Total376_24(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub Add102_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print127_13(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Find174_4(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Load88_14(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function AddItem102_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add297_3(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Address54_8(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Load276_6(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub Address102_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll492_7(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Print114_38(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Address485_9(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub Sub102_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll301_18(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call PrintLine122_19(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Sub484_11(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function Total102_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll462_13(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Address291_11(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Total394_6(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub SubTotal102_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load489_9(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call FindNext393_2(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Add310_38(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub Load102_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load259_23(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call FindNext151_16(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call SubTotal125_0(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Public Function LoadAll102_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address187_19(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call SubTotal383_18(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Print100_16(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Function
Sub Print102_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub157_2(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call SubTotal104_21(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call PrintLine439_38(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
Private Sub PrintLine102_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add482_22(i) ' calls another
    total = total + x * 1 + Counter102
    total = total + x * 2 + Counter102
    total = total + x * 3 + Counter102
    Call Load10_20(i) ' calls another
    total = total + x * 5 + Counter102
    total = total + x * 6 + Counter102
    total = total + x * 7 + Counter102
    Call Load448_38(i) ' calls another
    total = total + x * 9 + Counter102
    total = total + x * 10 + Counter102
    total = total + x * 11 + Counter102
End Sub
