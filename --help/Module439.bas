Attribute VB_Name = "Module439"
Option Explicit
Declare Function GetTick439& Lib "kernel32" ()
Global Counter439 As Long
Global Const LIMIT439 = 100 ' upper bound
Private Sub LoadAll439_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print342_2(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Add203_25(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call FindNext34_37(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function Print439_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal285_32(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call SubTotal199_34(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call FindNext216_11(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub PrintLine439_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll56_35(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call LoadAll391_12(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call FindNext30_17(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub Find439_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address135_11(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Add213_27(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call SubTotal179_18(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function FindNext439_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address37_25(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Sub362_1(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Sub290_1(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub Add439_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine146_31(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call AddItem493_0(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call AddItem159_10(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub AddItem439_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add328_20(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Address104_30(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Find268_6(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function Address439_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext450_5(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call FindNext5_6(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call AddItem347_38(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub Sub439_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add109_23(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Load426_24(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Address118_28(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub Total439_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext375_8(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Find43_39(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Sub284_7(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function SubTotal439_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add369_39(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Load384_6(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Address65_21(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub Load439_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print66_2(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Address409_13(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Find18_16(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub LoadAll439_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine178_11(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Find420_34(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Find303_31(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function Print439_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal135_38(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call FindNext7_16(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call LoadAll351_28(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub PrintLine439_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll159_28(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call LoadAll352_39(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Load186_0(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub Find439_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal66_11(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call SubTotal436_25(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Sub351_0(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function FindNext439_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find266_8(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Print482_30(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call FindNext35_0(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub Add439_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine146_7(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call FindNext276_11(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call AddItem294_31(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub AddItem439_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext135_20(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Address456_38(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Load174_24(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function Address439_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext203_36(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Sub357_18(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Find9_25(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub Sub439_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem304_21(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Address337_37(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call AddItem413_20(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub Total439_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal94_19(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call SubTotal120_5(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Address113_33(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function SubTotal439_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine141_0(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Total311_5(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Total422_14(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub Load439_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext337_22(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Address112_10(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Total448_36(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub LoadAll439_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine219_18(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Address454_4(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Print379_25(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function Print439_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load165_9(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Sub441_18(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call SubTotal260_33(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub PrintLine439_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub419_16(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Load131_31(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call LoadAll352_27(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub Find439_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add323_25(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Print460_16(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call SubTotal55_10(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function FindNext439_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add381_27(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Address249_5(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Load433_17(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub Add439_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem138_31(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Total40_12(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call PrintLine50_7(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub AddItem439_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find206_32(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call SubTotal346_31(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Add47_13(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function Address439_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll129_34(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Add356_4(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Add459_9(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub Sub439_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load26_4(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Address290_0(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call AddItem22_27(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub Total439_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print346_34(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Address170_0(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Total318_34(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function SubTotal439_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total169_3(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Sub193_38(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Add297_15(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub Load439_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub421_38(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Add102_30(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call PrintLine221_4(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub LoadAll439_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine147_30(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Print494_18(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Address36_26(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Public Function Print439_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address271_31(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call AddItem497_8(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Load191_7(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Function
Sub PrintLine439_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll224_35(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call Sub264_3(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Sub80_31(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
Private Sub Find439_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load58_8(i) ' calls another
    total = total + x * 1 + Counter439
    total = total + x * 2 + Counter439
    total = total + x * 3 + Counter439
    Call LoadAll448_15(i) ' calls another
    total = total + x * 5 + Counter439
    total = total + x * 6 + Counter439
    total = total + x * 7 + Counter439
    Call Total295_33(i) ' calls another
    total = total + x * 9 + Counter439
    total = total + x * 10 + Counter439
    total = total + x * 11 + Counter439
End Sub
