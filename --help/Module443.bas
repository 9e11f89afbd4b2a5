Attribute VB_Name = "Module443"
Option Explicit
Declare Function GetTick443& Lib "kernel32" ()
Global Counter443 As Long
Global Const LIMIT443 = 100 ' upper bound
Private Sub FindNext443_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext341_30(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call PrintLine379_2(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call FindNext18_5(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Add443_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print287_33(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Address464_18(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call LoadAll376_3(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub AddItem443_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext435_20(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Load208_14(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Print141_23(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub Address443_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine329_28(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Total200_8(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call AddItem403_6(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Sub443_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total383_17(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call PrintLine282_27(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call FindNext180_23(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub Total443_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total329_35(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call FindNext61_34(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Sub103_20(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub SubTotal443_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub221_22(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Total218_26(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Load348_30(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Load443_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load425_1(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Print120_8(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Sub111_12(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub LoadAll443_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find473_5(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Sub259_20(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Sub286_5(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub Print443_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print306_38(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call FindNext370_37(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call LoadAll88_39(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function PrintLine443_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext443_36(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Sub393_30(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call AddItem64_21(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub Find443_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem48_37(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call LoadAll78_13(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Load413_37(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub FindNext443_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub151_32(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Load355_35(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Load190_32(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Add443_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub340_11(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Print338_6(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call AddItem469_0(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub AddItem443_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add463_5(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Find43_39(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Load294_0(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub Address443_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load415_35(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Load57_9(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Add262_26(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Sub443_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print192_20(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call LoadAll28_15(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call FindNext118_37(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub Total443_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub495_12(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Total219_1(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Total298_30(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub SubTotal443_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal67_34(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Find266_8(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Find152_38(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Load443_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext23_24(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Sub239_16(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Find437_17(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub LoadAll443_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load359_31(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call FindNext226_13(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Add485_31(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub Print443_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load379_23(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call AddItem250_3(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Total231_1(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function PrintLine443_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load345_21(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call PrintLine54_39(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call AddItem58_3(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub Find443_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load300_18(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Address354_32(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call AddItem494_11(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub FindNext443_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub353_10(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call FindNext153_38(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call LoadAll316_3(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Add443_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total287_29(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Sub203_16(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call FindNext114_5(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub AddItem443_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll448_39(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Find9_13(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Sub24_27(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub Address443_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll105_10(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Add225_39(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call SubTotal460_25(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Sub443_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print232_28(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call AddItem367_18(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Sub231_24(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub Total443_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address463_7(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call LoadAll354_13(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Address230_0(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub SubTotal443_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll288_31(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call FindNext80_27(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call PrintLine189_0(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Load443_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext300_11(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call FindNext141_14(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Sub404_19(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub LoadAll443_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll34_33(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call LoadAll87_16(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Add47_25(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub Print443_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address191_27(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call SubTotal11_30(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Find327_31(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function PrintLine443_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine57_0(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call SubTotal391_22(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Find106_12(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub Find443_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address306_32(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Print259_13(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Address160_22(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub FindNext443_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll450_25(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Add446_10(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Total76_36(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Public Function Add443_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll161_26(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call PrintLine119_34(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Print223_37(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Function
Sub AddItem443_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find117_1(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call AddItem147_22(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Add276_0(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
Private Sub Address443_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext193_22(i) ' calls another
    total = total + x * 1 + Counter443
    total = total + x * 2 + Counter443
    total = total + x * 3 + Counter443
    Call Find68_14(i) ' calls another
    total = total + x * 5 + Counter443
    total = total + x * 6 + Counter443
    total = total + x * 7 + Counter443
    Call Add262_26(i) ' calls another
    total = total + x * 9 + Counter443
    total = total + x * 10 + Counter443
    total = total + x * 11 + Counter443
End Sub
