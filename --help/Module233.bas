Attribute VB_Name = "Module233"
Option Explicit
Declare Function GetTick233& Lib "kernel32" ()
Global Counter233 As Long
Global Const LIMIT233 = 100 ' upper bound
Private Sub SubTotal233_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem353_8(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call FindNext309_2(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Address217_13(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Load233_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add128_16(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call FindNext418_37(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Address102_20(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub LoadAll233_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine134_31(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Find22_12(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Sub66_9(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub Print233_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine476_13(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Load419_7(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call AddItem10_15(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function PrintLine233_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print27_5(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Add336_24(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Sub151_32(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub Find233_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal310_7(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call FindNext150_17(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Add309_15(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub FindNext233_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add274_2(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Find4_6(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Address400_22(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Add233_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext108_35(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call LoadAll237_10(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Add334_26(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub AddItem233_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine416_37(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call FindNext345_2(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call PrintLine254_31(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub Address233_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine393_0(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call FindNext85_22(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call PrintLine473_16(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Sub233_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print403_25(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Total9_7(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Address43_31(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub Total233_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll448_3(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call AddItem497_32(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Address448_22(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub SubTotal233_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub9_18(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Total187_21(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Total71_29(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Load233_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address276_26(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call PrintLine243_18(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call LoadAll194_29(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub LoadAll233_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find27_31(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Load346_8(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call SubTotal216_5(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub Print233_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address301_25(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Load254_28(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Address135_11(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function PrintLine233_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem266_23(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Load184_2(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Total98_26(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub Find233_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub148_23(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call FindNext474_17(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Address36_26(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub FindNext233_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address198_20(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call LoadAll59_20(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call SubTotal187_22(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Add233_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load172_2(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Total135_25(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call AddItem273_28(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub AddItem233_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total14_26(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Add130_2(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call LoadAll218_17(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub Address233_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add108_12(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Print439_37(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Load209_37(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Sub233_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine68_25(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call PrintLine347_22(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call PrintLine235_14(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub Total233_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print280_16(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Add176_16(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call AddItem248_5(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub SubTotal233_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub5_34(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Add13_23(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Total77_35(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Load233_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address474_8(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call PrintLine338_19(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Load259_35(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub LoadAll233_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine327_6(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call AddItem348_13(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call FindNext178_1(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub Print233_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem377_8(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call FindNext23_36(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call FindNext323_0(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function PrintLine233_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem419_2(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call AddItem488_29(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call LoadAll341_38(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub Find233_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem319_6(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Total397_27(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Sub191_4(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub FindNext233_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print113_39(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call AddItem224_5(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Load235_35(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Add233_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print217_31(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call LoadAll275_20(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Address224_6(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub AddItem233_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub156_3(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Address176_6(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Sub363_36(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub Address233_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add38_22(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call SubTotal206_39(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Total397_39(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Sub233_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem268_33(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call AddItem96_1(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call FindNext429_14(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub Total233_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address217_13(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call LoadAll252_19(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Print110_30(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub SubTotal233_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem355_30(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Add273_39(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Load475_11(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Public Function Load233_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add350_34(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call SubTotal375_38(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Load131_19(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Function
Sub LoadAll233_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal146_27(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Load282_0(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Address333_29(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
Private Sub Print233_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal384_17(i) ' calls another
    total = total + x * 1 + Counter233
    total = total + x * 2 + Counter233
    total = total + x * 3 + Counter233
    Call Address36_26(i) ' calls another
    total = total + x * 5 + Counter233
    total = total + x * 6 + Counter233
    total = total + x * 7 + Counter233
    Call Add237_39(i) ' calls another
    total = total + x * 9 + Counter233
    total = total + x * 10 + Counter233
    total = total + x * 11 + Counter233
End Sub
