Attribute VB_Name = "Module324"
Option Explicit
Declare Function GetTick324& Lib "kernel32" ()
Global Counter324 As Long
Global Const LIMIT324 = 100 ' upper bound
Private Sub Add324_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add439_29(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Sub228_15(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call AddItem469_12(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function AddItem324_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub66_9(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call LoadAll21_34(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Load340_14(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub Address324_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address174_32(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call AddItem344_5(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Sub92_7(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Sub324_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find205_33(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call AddItem256_21(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Sub153_30(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function Total324_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add382_14(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Print155_9(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call AddItem57_16(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub SubTotal324_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address190_4(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call FindNext159_20(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call PrintLine12_33(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Load324_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total310_6(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Total223_33(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Sub433_38(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function LoadAll324_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find111_7(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call LoadAll351_16(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call AddItem348_37(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub Print324_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal255_2(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call AddItem157_0(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call FindNext107_24(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub PrintLine324_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print116_12(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call FindNext250_1(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Find8_26(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function Find324_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll451_0(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Find436_18(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Total483_13(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub FindNext324_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine316_5(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Total2_14(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call FindNext10_25(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Add324_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address217_1(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call FindNext312_11(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Print175_1(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function AddItem324_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find308_2(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Total265_39(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Find191_11(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub Address324_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub193_14(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Print485_27(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Load387_15(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Sub324_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub389_10(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call AddItem9_28(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call LoadAll275_20(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function Total324_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine104_13(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call AddItem234_31(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Address185_33(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub SubTotal324_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address164_6(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Load247_23(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Total490_6(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Load324_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext61_10(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Print497_3(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Total499_21(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function LoadAll324_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print261_35(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call SubTotal263_6(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Print69_35(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub Print324_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find62_32(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call SubTotal58_19(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Total335_29(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub PrintLine324_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address150_8(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Address384_2(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Total305_35(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function Find324_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine413_4(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Print87_29(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call LoadAll102_37(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub FindNext324_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine172_29(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Address277_1(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call PrintLine467_22(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Add324_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print319_37(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call FindNext383_36(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Add477_15(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function AddItem324_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine224_1(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Add430_38(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Find286_0(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub Address324_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext404_39(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Add235_5(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Add35_13(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Sub324_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem205_36(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call FindNext150_29(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Total112_24(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function Total324_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load6_24(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Sub111_36(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Address276_14(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub SubTotal324_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll427_24(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call LoadAll209_38(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Sub361_2(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Load324_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine311_22(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call FindNext345_38(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Load39_3(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function LoadAll324_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total256_36(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Load14_28(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Total56_8(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub Print324_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal206_39(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call PrintLine387_6(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Add58_2(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub PrintLine324_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal1_4(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Add73_23(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call FindNext196_31(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function Find324_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print80_0(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call LoadAll464_11(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Print127_25(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub FindNext324_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub253_26(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call AddItem445_0(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Add102_6(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Add324_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll308_23(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Load19_11(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Address198_32(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Public Function AddItem324_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine322_35(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Find266_32(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call PrintLine93_0(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Function
Sub Address324_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll368_35(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Load460_26(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call Total312_4(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
Private Sub Sub324_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print312_20(i) ' calls another
    total = total + x * 1 + Counter324
    total = total + x * 2 + Counter324
    total = total + x * 3 + Counter324
    Call Address395_27(i) ' calls another
    total = total + x * 5 + Counter324
    total = total + x * 6 + Counter324
    total = total + x * 7 + Counter324
    Call AddItem453_4(i) ' calls another
    total = total + x * 9 + Counter324
    total = total + x * 10 + Counter324
    total = total + x * 11 + Counter324
End Sub
