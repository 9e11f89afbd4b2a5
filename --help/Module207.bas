Attribute VB_Name = "Module207"
Option Explicit
Declare Function GetTick207& Lib "kernel32" ()
Global Counter207 As Long
Global Const LIMIT207 = 100 ' upper bound
Private Sub Sub207_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find368_14(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Find219_31(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call FindNext488_15(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function Total207_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load285_33(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call FindNext227_12(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Add216_12(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub SubTotal207_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal44_21(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call SubTotal30_35(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Sub389_10(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Load207_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load436_26(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Print450_14(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call PrintLine347_10(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function LoadAll207_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll91_36(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call FindNext415_4(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Sub384_39(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub Print207_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext421_34(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Total124_24(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Print248_36(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub PrintLine207_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll173_14(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call LoadAll491_20(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Load378_24(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function Find207_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load417_33(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Find248_38(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Total269_23(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub FindNext207_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total454_30(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Print102_2(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call LoadAll363_28(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Add207_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add149_7(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call AddItem345_28(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Add38_10(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function AddItem207_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub194_37(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Find382_24(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call SubTotal75_38(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub Address207_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal122_39(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call PrintLine83_10(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call FindNext298_37(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Sub207_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext36_35(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Sub240_27(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call AddItem236_17(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function Total207_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine11_34(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Print331_1(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call FindNext44_27(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub SubTotal207_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub457_2(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Add332_4(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call SubTotal48_5(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Load207_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find73_33(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call SubTotal476_33(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Total251_29(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function LoadAll207_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find480_10(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call FindNext428_3(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call AddItem73_36(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub Print207_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll463_0(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call SubTotal339_38(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Total282_10(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub PrintLine207_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine72_9(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Sub79_8(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Add424_20(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function Find207_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal145_16(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Load298_8(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Sub189_6(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub FindNext207_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address185_21(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Address63_11(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Add190_14(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Add207_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll108_31(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Sub334_29(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call LoadAll310_21(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function AddItem207_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total143_17(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Find179_11(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call FindNext429_2(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub Address207_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub1_14(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call AddItem54_31(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Add130_38(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Sub207_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find283_15(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call LoadAll19_24(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call SubTotal271_22(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function Total207_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load14_16(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Address278_0(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Address180_2(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub SubTotal207_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add179_13(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Load51_39(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call LoadAll133_18(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Load207_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal78_11(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call FindNext59_36(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call PrintLine165_12(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function LoadAll207_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address155_39(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call SubTotal351_14(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Print29_3(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub Print207_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load41_25(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Sub345_18(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Print146_18(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub PrintLine207_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load268_38(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call FindNext209_6(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Total313_15(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function Find207_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext55_28(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call PrintLine146_7(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call SubTotal81_20(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub FindNext207_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub86_25(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Address246_32(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Find345_37(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Add207_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine395_10(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call SubTotal3_14(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Sub271_20(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function AddItem207_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total413_35(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call PrintLine271_2(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Sub181_26(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub Address207_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine253_32(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call SubTotal284_9(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Address85_37(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Sub207_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load122_28(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Print281_27(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Load101_13(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Public Function Total207_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine193_32(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call FindNext32_3(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call PrintLine443_34(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Function
Sub SubTotal207_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total259_21(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Sub258_21(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Load49_29(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
Private Sub Load207_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine425_4(i) ' calls another
    total = total + x * 1 + Counter207
    total = total + x * 2 + Counter207
    total = total + x * 3 + Counter207
    Call Address493_13(i) ' calls another
    total = total + x * 5 + Counter207
    total = total + x * 6 + Counter207
    total = total + x * 7 + Counter207
    Call Find456_10(i) ' calls another
    total = total + x * 9 + Counter207
    total = total + x * 10 + Counter207
    total = total + x * 11 + Counter207
End Sub
