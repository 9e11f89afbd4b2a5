Attribute VB_Name = "Module117"
Option Explicit
Declare Function GetTick117& Lib "kernel32" ()
Global Counter117 As Long
Global Const LIMIT117 = 100 ' upper bound
Private Sub PrintLine117_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem107_38(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Load127_23(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Add462_18(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function Find117_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add231_33(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Total225_7(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Sub63_24(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub FindNext117_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll100_39(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call AddItem83_14(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Address320_18(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Add117_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub390_9(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Find307_39(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Add309_3(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function AddItem117_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub374_13(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call FindNext256_7(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call PrintLine53_28(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub Address117_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total397_39(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Add319_17(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Print47_33(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Sub117_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find121_21(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call LoadAll15_16(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call AddItem284_29(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function Total117_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total221_23(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call AddItem344_29(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Total26_2(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub SubTotal117_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext50_33(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call AddItem216_25(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Sub201_6(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Load117_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext8_39(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Sub484_23(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call SubTotal313_16(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function LoadAll117_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem153_4(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Add159_9(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Address277_37(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub Print117_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total11_29(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Sub8_19(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Add139_17(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub PrintLine117_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem494_35(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Find436_30(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Find8_2(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function Find117_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find414_4(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call PrintLine429_36(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Find490_36(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub FindNext117_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load38_28(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Sub435_0(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call AddItem425_8(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Add117_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print251_33(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Load293_1(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call AddItem203_2(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function AddItem117_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub325_14(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Sub70_5(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Address189_17(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub Address117_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print330_14(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call PrintLine184_5(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Address250_28(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Sub117_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address390_20(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Add174_18(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Load352_26(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function Total117_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine68_37(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Find309_13(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call FindNext356_3(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub SubTotal117_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll317_2(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Address302_12(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call FindNext380_27(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Load117_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total361_15(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Print397_31(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call LoadAll86_17(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function LoadAll117_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add456_24(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Sub193_38(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Load285_9(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub Print117_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem478_15(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Sub340_35(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call SubTotal372_29(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub PrintLine117_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll198_37(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Total436_0(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call PrintLine426_3(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function Find117_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal104_9(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call PrintLine484_5(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Add406_14(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub FindNext117_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total57_19(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Address333_5(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Add120_36(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Add117_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print437_3(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Add186_6(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Add111_21(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function AddItem117_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine114_15(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Total150_34(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call FindNext464_39(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub Address117_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext218_33(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call AddItem350_35(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call FindNext261_14(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Sub117_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add457_11(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Add418_14(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call FindNext443_12(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function Total117_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total311_29(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Print203_9(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Sub126_33(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub SubTotal117_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal64_1(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Address268_34(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Print193_7(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Load117_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem216_1(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Load399_3(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Sub468_3(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function LoadAll117_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address73_13(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Sub382_5(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call SubTotal142_19(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub Print117_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find97_21(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Total465_19(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call Print286_34(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub PrintLine117_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address211_31(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Add400_32(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call PrintLine393_0(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Public Function Find117_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print440_12(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Print93_23(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call SubTotal191_6(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Function
Sub FindNext117_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find36_22(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call LoadAll296_23(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call SubTotal204_17(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
Private Sub Add117_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll52_39(i) ' calls another
    total = total + x * 1 + Counter117
    total = total + x * 2 + Counter117
    total = total + x * 3 + Counter117
    Call Add204_0(i) ' calls another
    total = total + x * 5 + Counter117
    total = total + x * 6 + Counter117
    total = total + x * 7 + Counter117
    Call LoadAll318_37(i) ' calls another
    total = total + x * 9 + Counter117
    total = total + x * 10 + Counter117
    total = total + x * 11 + Counter117
End Sub
