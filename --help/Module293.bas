Attribute VB_Name = "Module293"
Option Explicit
Declare Function GetTick293& Lib "kernel32" ()
Global Counter293 As Long
Global Const LIMIT293 = 100 ' upper bound
Private Sub SubTotal293_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total96_28(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call PrintLine81_12(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call SubTotal89_24(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Load293_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll256_27(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Address218_0(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Find294_4(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub LoadAll293_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem469_36(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Find71_35(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Total431_17(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub Print293_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem7_30(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Total85_39(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call SubTotal122_27(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function PrintLine293_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem266_23(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call SubTotal350_39(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Print237_35(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub Find293_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address226_28(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Print14_6(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Load203_19(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub FindNext293_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal410_15(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Sub349_38(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call AddItem406_39(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Add293_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem5_8(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call SubTotal240_5(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Find335_11(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub AddItem293_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll299_8(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call LoadAll95_32(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call AddItem354_7(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub Address293_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load107_7(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Find475_3(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Sub288_39(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Sub293_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem264_1(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call AddItem433_24(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call LoadAll92_11(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub Total293_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll32_35(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Sub116_31(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call LoadAll105_10(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub SubTotal293_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub218_1(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Print347_33(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Sub464_7(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Load293_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext159_8(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Sub201_18(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Address213_5(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub LoadAll293_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load8_22(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Total472_12(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call FindNext456_11(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub Print293_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add40_20(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call SubTotal48_5(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Find317_29(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function PrintLine293_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total185_11(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Address369_5(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Print283_25(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub Find293_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load352_38(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call PrintLine218_19(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call FindNext77_6(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub FindNext293_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine427_2(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call FindNext131_12(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call FindNext88_31(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Add293_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem60_13(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Load498_12(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call FindNext153_2(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub AddItem293_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub396_15(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Total402_34(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call AddItem19_30(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub Address293_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll1_18(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Find2_8(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call FindNext274_1(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Sub293_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load498_0(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call FindNext153_38(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call LoadAll206_29(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub Total293_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add144_0(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call SubTotal477_32(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call PrintLine246_27(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub SubTotal293_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine246_39(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Load366_12(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Load464_22(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Load293_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find29_17(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Sub247_32(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call FindNext4_31(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub LoadAll293_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find277_21(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call LoadAll119_8(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call SubTotal340_37(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub Print293_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address115_19(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call AddItem120_37(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Find96_22(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function PrintLine293_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext192_35(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call SubTotal130_31(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Address400_34(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub Find293_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem313_24(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call LoadAll487_36(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call FindNext232_31(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub FindNext293_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print186_38(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Find486_16(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Total440_8(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Add293_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total90_22(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Address331_19(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Address220_22(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub AddItem293_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print36_20(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Add292_32(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Sub112_11(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub Address293_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem243_34(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Print10_22(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call PrintLine274_11(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Sub293_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address59_3(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call FindNext272_39(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call LoadAll354_1(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub Total293_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub245_34(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Load453_33(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Total281_11(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub SubTotal293_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print495_17(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Add15_33(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call FindNext345_14(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Public Function Load293_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub487_20(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call AddItem255_22(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call Load8_34(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Function
Sub LoadAll293_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub369_6(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Add429_15(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call SubTotal70_7(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
Private Sub Print293_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total358_6(i) ' calls another
    total = total + x * 1 + Counter293
    total = total + x * 2 + Counter293
    total = total + x * 3 + Counter293
    Call Find157_9(i) ' calls another
    total = total + x * 5 + Counter293
    total = total + x * 6 + Counter293
    total = total + x * 7 + Counter293
    Call AddItem117_28(i) ' calls another
    total = total + x * 9 + Counter293
    total = total + x * 10 + Counter293
    total = total + x * 11 + Counter293
End Sub
