Attribute VB_Name = "Module334"
Option Explicit
Declare Function GetTick334& Lib "kernel32" ()
Global Counter334 As Long
Global Const LIMIT334 = 100 ' upper bound
Private Sub Find334_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll242_29(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call PrintLine263_34(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Load281_25(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function FindNext334_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext452_3(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call PrintLine53_16(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Sub109_38(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Add334_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem129_4(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call PrintLine291_30(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Load429_33(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub AddItem334_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub428_19(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Address45_5(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call PrintLine442_23(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function Address334_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem66_19(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Address143_39(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call LoadAll400_15(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Sub334_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem153_16(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Total157_39(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call PrintLine79_14(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub Total334_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add189_15(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Address391_31(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Print82_34(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function SubTotal334_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll64_15(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Address401_33(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Add494_34(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Load334_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address4_10(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Print81_35(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call FindNext0_23(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub LoadAll334_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print159_5(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call LoadAll251_20(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call LoadAll396_31(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function Print334_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal277_4(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Total333_19(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call SubTotal245_0(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub PrintLine334_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal147_38(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Total341_35(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Address206_12(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub Find334_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem15_34(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Print465_35(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Sub356_19(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function FindNext334_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add128_16(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Add420_12(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call SubTotal110_3(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Add334_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find258_4(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call LoadAll364_39(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Print218_18(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub AddItem334_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub131_28(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Load66_36(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Print102_14(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function Address334_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem198_31(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Load144_6(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Print390_38(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Sub334_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address311_39(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Total481_15(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call LoadAll256_15(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub Total334_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address111_11(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Load174_24(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Load129_33(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function SubTotal334_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem84_25(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call PrintLine139_2(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Sub110_25(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Load334_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address449_33(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call FindNext408_23(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Total52_36(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub LoadAll334_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext36_23(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Add411_33(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call PrintLine341_4(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function Print334_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load312_30(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call FindNext258_5(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Print57_23(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub PrintLine334_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal256_37(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Add354_6(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Load329_1(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub Find334_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll248_23(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call LoadAll130_9(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Address216_26(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function FindNext334_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add333_27(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call LoadAll381_34(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Total456_4(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Add334_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address87_35(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Load375_39(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call SubTotal437_12(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub AddItem334_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem224_17(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Sub450_33(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Find490_12(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function Address334_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find231_7(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Add302_10(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Sub49_26(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Sub334_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total396_4(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Sub468_27(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Address97_25(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub Total334_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print323_21(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Find453_37(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Total357_31(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function SubTotal334_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub396_15(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call SubTotal93_32(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call SubTotal240_5(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Load334_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load234_0(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call FindNext71_36(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Address162_8(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub LoadAll334_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll233_26(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call FindNext246_5(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Total296_8(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function Print334_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem17_8(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call LoadAll198_1(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call LoadAll414_25(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub PrintLine334_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub247_32(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Total243_37(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call FindNext336_35(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub Find334_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext167_0(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Print146_30(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Sub166_5(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Public Function FindNext334_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add442_26(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Address273_17(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call Find235_3(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Function
Sub Add334_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address458_0(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call PrintLine477_24(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call PrintLine400_17(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
Private Sub AddItem334_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll101_38(i) ' calls another
    total = total + x * 1 + Counter334
    total = total + x * 2 + Counter334
    total = total + x * 3 + Counter334
    Call Add233_19(i) ' calls another
    total = total + x * 5 + Counter334
    total = total + x * 6 + Counter334
    total = total + x * 7 + Counter334
    Call PrintLine358_11(i) ' calls another
    total = total + x * 9 + Counter334
    total = total + x * 10 + Counter334
    total = total + x * 11 + Counter334
End Sub
