Attribute VB_Name = "Module499"
Option Explicit
Declare Function GetTick499& Lib "kernel32" ()
Global Counter499 As Long
Global Const LIMIT499 = 100 ' upper bound
Private Sub LoadAll499_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print223_37(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Sub14_37(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Add493_11(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function Print499_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub473_22(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call SubTotal251_18(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call LoadAll104_23(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub PrintLine499_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal409_28(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Total10_18(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Find137_5(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub Find499_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add499_17(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Address439_31(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Find181_9(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function FindNext499_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine434_19(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call PrintLine310_11(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Total94_18(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub Add499_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load276_6(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Find80_2(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Total321_31(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub AddItem499_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address215_3(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Total434_14(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Find460_30(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function Address499_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print234_2(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call LoadAll11_8(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call LoadAll393_10(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub Sub499_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem433_0(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Add446_22(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Address324_14(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub Total499_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal38_3(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Load32_10(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call PrintLine280_5(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function SubTotal499_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal406_7(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Address261_5(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Sub37_14(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub Load499_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine163_26(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Sub472_23(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Load368_10(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub LoadAll499_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address289_1(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Add77_19(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Add132_36(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function Print499_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext456_23(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Find444_22(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call LoadAll200_35(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub PrintLine499_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total485_11(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Total190_30(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Sub408_27(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub Find499_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load297_9(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call SubTotal0_5(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Find59_23(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function FindNext499_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem369_28(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call LoadAll183_4(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call SubTotal209_12(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub Add499_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine97_8(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call FindNext20_15(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call LoadAll35_20(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub AddItem499_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load413_13(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call AddItem474_7(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Find489_37(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function Address499_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext204_23(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Sub138_33(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call AddItem186_19(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub Sub499_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal39_2(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Total310_30(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Print125_15(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub Total499_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll410_17(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call FindNext434_9(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call LoadAll59_32(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function SubTotal499_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll357_22(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Find313_21(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call FindNext44_15(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub Load499_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total419_5(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call LoadAll392_35(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Find327_31(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub LoadAll499_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print349_31(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Total171_25(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call SubTotal7_34(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function Print499_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print161_27(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Find59_23(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Sub270_21(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub PrintLine499_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load63_27(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Load113_25(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call SubTotal339_14(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub Find499_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem363_22(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Add9_27(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call SubTotal7_10(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function FindNext499_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find364_6(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call SubTotal157_16(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Print32_36(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub Add499_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load61_17(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call FindNext220_7(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Print276_8(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub AddItem499_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total210_22(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call FindNext41_30(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call AddItem478_27(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function Address499_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll228_31(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call SubTotal235_22(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Total303_1(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub Sub499_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address396_14(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Find188_26(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call LoadAll47_32(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub Total499_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load56_10(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Load326_16(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call SubTotal299_6(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function SubTotal499_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print442_34(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Add121_11(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call PrintLine191_34(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub Load499_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub189_6(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Print197_27(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Total478_6(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub LoadAll499_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load280_2(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call AddItem450_7(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Find296_26(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Public Function Print499_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load468_30(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call SubTotal119_6(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Sub455_16(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Function
Sub PrintLine499_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine257_28(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call Print333_23(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Sub260_31(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
Private Sub Find499_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total259_33(i) ' calls another
    total = total + x * 1 + Counter499
    total = total + x * 2 + Counter499
    total = total + x * 3 + Counter499
    Call LoadAll152_35(i) ' calls another
    total = total + x * 5 + Counter499
    total = total + x * 6 + Counter499
    total = total + x * 7 + Counter499
    Call Print364_28(i) ' calls another
    total = total + x * 9 + Counter499
    total = total + x * 10 + Counter499
    total = total + x * 11 + Counter499
End Sub
