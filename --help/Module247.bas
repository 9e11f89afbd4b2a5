Attribute VB_Name = "Module247"
Option Explicit
Declare Function GetTick247& Lib "kernel32" ()
Global Counter247 As Long
Global Const LIMIT247 = 100 ' upper bound
Private Sub LoadAll247_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print413_3(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Sub176_31(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Sub24_15(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function Print247_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal359_6(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Sub386_1(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call SubTotal162_23(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub PrintLine247_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load281_13(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Total191_17(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call AddItem451_6(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub Find247_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext212_15(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call AddItem366_19(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Total209_11(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function FindNext247_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine438_3(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Load290_16(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call FindNext344_15(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub Add247_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal41_24(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call AddItem47_14(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Load396_30(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub AddItem247_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address326_36(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Print101_39(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call AddItem384_1(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function Address247_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print58_10(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call LoadAll236_11(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Find108_34(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub Sub247_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll149_38(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Print436_16(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Add302_22(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub Total247_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print135_17(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Sub29_34(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Total123_37(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function SubTotal247_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print284_24(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Print458_18(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Total172_0(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub Load247_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find155_35(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Add228_12(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call PrintLine391_26(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub LoadAll247_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll330_25(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call SubTotal13_4(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Total219_1(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function Print247_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine366_3(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call FindNext168_11(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call PrintLine229_8(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub PrintLine247_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext196_31(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Load400_2(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Print1_19(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub Find247_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total205_15(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Find442_36(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Load131_19(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function FindNext247_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address459_11(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Add461_19(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Print403_25(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub Add247_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem209_8(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Load6_0(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call AddItem287_14(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub AddItem247_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load434_4(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Load240_6(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Total30_34(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function Address247_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address154_4(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call SubTotal476_21(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call AddItem142_3(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub Sub247_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load1_29(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call PrintLine93_24(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Address228_26(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub Total247_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem214_27(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Total218_14(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call LoadAll492_19(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function SubTotal247_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total183_37(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call PrintLine447_18(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Total484_12(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub Load247_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address425_21(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call SubTotal262_31(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call AddItem413_32(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub LoadAll247_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address428_18(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call PrintLine77_16(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Total423_37(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function Print247_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load338_28(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call LoadAll290_5(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Sub272_31(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub PrintLine247_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address366_32(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Sub291_0(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Address9_5(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub Find247_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine96_9(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call SubTotal497_36(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call FindNext447_20(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function FindNext247_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address447_23(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call SubTotal147_38(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Find276_22(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub Add247_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print349_19(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call FindNext395_36(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call LoadAll267_4(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub AddItem247_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print277_19(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call FindNext93_38(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call AddItem200_17(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function Address247_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add209_31(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Sub121_14(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Load242_28(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub Sub247_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total455_5(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Sub212_7(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call AddItem93_16(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub Total247_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub278_25(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call LoadAll48_7(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call SubTotal367_34(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function SubTotal247_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub386_1(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Address96_38(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Sub218_1(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub Load247_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext147_32(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call LoadAll395_8(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Sub388_23(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub LoadAll247_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub311_16(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Add291_9(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Load119_7(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Public Function Print247_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print420_8(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call Total160_12(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call Address143_3(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Function
Sub PrintLine247_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address91_31(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call AddItem360_25(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call AddItem46_15(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
Private Sub Find247_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll330_37(i) ' calls another
    total = total + x * 1 + Counter247
    total = total + x * 2 + Counter247
    total = total + x * 3 + Counter247
    Call AddItem91_6(i) ' calls another
    total = total + x * 5 + Counter247
    total = total + x * 6 + Counter247
    total = total + x * 7 + Counter247
    Call FindNext331_4(i) ' calls another
    total = total + x * 9 + Counter247
    total = total + x * 10 + Counter247
    total = total + x * 11 + Counter247
End Sub
