Attribute VB_Name = "Module312"
Option Explicit
Declare Function GetTick312& Lib "kernel32" ()
Global Counter312 As Long
Global Const LIMIT312 = 100 ' upper bound
Private Sub Add312_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext238_1(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Load372_18(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Print332_0(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function AddItem312_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total238_18(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Print3_5(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call FindNext487_4(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub Address312_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub306_9(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Load447_3(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Address348_38(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Sub312_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll257_2(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Total260_32(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Find178_12(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function Total312_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address193_25(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Sub294_33(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Load186_0(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub SubTotal312_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem423_22(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call PrintLine437_28(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call LoadAll107_8(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Load312_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find319_27(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Address373_13(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Total399_13(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function LoadAll312_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine265_20(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call LoadAll300_19(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Total188_20(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub Print312_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine43_38(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Add185_19(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call AddItem370_27(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub PrintLine312_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll372_7(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call FindNext308_3(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call LoadAll462_25(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function Find312_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll174_25(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Sub212_19(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Total132_16(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub FindNext312_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find147_7(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Find369_25(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Find129_25(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Add312_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine86_31(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call FindNext211_16(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call AddItem238_15(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function AddItem312_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load175_35(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call PrintLine302_7(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Add470_34(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub Address312_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address39_35(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Find187_27(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Load166_32(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Sub312_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub193_26(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Address272_18(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Load308_22(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function Total312_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine250_11(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call PrintLine495_6(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Find4_18(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub SubTotal312_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address393_5(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Sub390_33(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Load129_21(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Load312_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load225_33(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Print47_9(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Total171_37(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function LoadAll312_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load342_36(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Total258_10(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Find221_29(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub Print312_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem388_33(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Find140_26(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call AddItem126_7(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub PrintLine312_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal326_39(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Load206_16(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call SubTotal125_12(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function Find312_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load231_39(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call SubTotal221_36(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call AddItem94_15(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub FindNext312_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub360_27(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Print195_29(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call SubTotal367_34(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Add312_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub182_37(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Find116_14(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Find295_27(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function AddItem312_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext316_31(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call LoadAll119_20(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Load82_8(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub Address312_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address217_1(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call AddItem0_13(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Address379_19(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Sub312_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load231_3(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Load95_19(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call AddItem419_38(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function Total312_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print257_39(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call PrintLine81_36(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Total356_32(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub SubTotal312_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll297_22(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Print454_10(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call SubTotal424_25(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Load312_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address489_17(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Print24_32(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call PrintLine379_26(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function LoadAll312_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal417_8(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call SubTotal339_38(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call AddItem229_12(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub Print312_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load130_20(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Add340_20(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call AddItem446_35(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub PrintLine312_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem401_8(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call AddItem301_24(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call LoadAll386_5(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function Find312_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find15_19(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call LoadAll211_36(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Sub311_16(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub FindNext312_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine200_25(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call AddItem253_24(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Find395_35(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Add312_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find237_37(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call SubTotal125_0(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call SubTotal370_7(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Public Function AddItem312_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll179_20(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call FindNext228_11(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Load96_6(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Function
Sub Address312_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print465_35(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Load7_35(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call FindNext76_19(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
Private Sub Sub312_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address90_32(i) ' calls another
    total = total + x * 1 + Counter312
    total = total + x * 2 + Counter312
    total = total + x * 3 + Counter312
    Call Load319_23(i) ' calls another
    total = total + x * 5 + Counter312
    total = total + x * 6 + Counter312
    total = total + x * 7 + Counter312
    Call Print106_22(i) ' calls another
    total = total + x * 9 + Counter312
    total = total + x * 10 + Counter312
    total = total + x * 11 + Counter312
End Sub
