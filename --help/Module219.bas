Attribute VB_Name = "Module219"
Option Explicit
Declare Function GetTick219& Lib "kernel32" ()
Global Counter219 As Long
Global Const LIMIT219 = 100 ' upper bound
Private Sub Sub219_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add477_27(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Load219_39(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Print406_22(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function Total219_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print428_36(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Find421_33(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Print432_20(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub SubTotal219_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine20_13(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Add428_4(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Load282_0(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Load219_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub191_16(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Add397_11(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call FindNext135_32(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function LoadAll219_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find179_11(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call PrintLine393_24(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call PrintLine176_25(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub Print219_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find86_20(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Load378_12(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call SubTotal194_39(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub PrintLine219_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal45_8(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call FindNext53_6(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Print55_1(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function Find219_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total398_14(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Print451_37(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call SubTotal142_31(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub FindNext219_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find367_3(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Sub241_2(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call AddItem223_30(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Add219_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total66_10(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call AddItem144_1(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call SubTotal349_28(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function AddItem219_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub118_5(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Address239_39(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call AddItem46_3(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub Address219_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext302_9(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Add307_29(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Total344_20(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Sub219_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext290_9(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call PrintLine176_13(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Print393_35(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function Total219_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add456_0(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call PrintLine247_2(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Print13_31(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub SubTotal219_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add451_17(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Add73_11(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Find417_13(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Load219_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem155_26(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call PrintLine375_18(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Print115_13(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function LoadAll219_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll146_5(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call SubTotal121_4(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call FindNext355_16(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub Print219_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print473_3(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Print403_13(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Add65_19(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub PrintLine219_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add428_28(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Load317_13(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Sub272_31(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function Find219_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load244_2(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Address271_19(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Load150_24(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub FindNext219_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load261_21(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Print162_38(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call LoadAll152_35(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Add219_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add24_0(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call LoadAll151_0(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call AddItem401_8(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function AddItem219_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal159_38(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Total339_25(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call FindNext356_15(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub Address219_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll385_18(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Print373_7(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call AddItem25_0(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Sub219_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print429_23(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call LoadAll312_19(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Address8_6(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function Total219_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem374_35(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call LoadAll397_18(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Add169_11(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub SubTotal219_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem155_2(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call AddItem262_3(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call AddItem8_29(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Load219_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find81_1(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Total295_33(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Sub63_12(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function LoadAll219_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print249_11(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call PrintLine43_2(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Add381_3(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub Print219_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add402_18(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Total441_7(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Add71_1(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub PrintLine219_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine311_22(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call FindNext194_9(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Sub493_26(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function Find219_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find448_18(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Sub58_17(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Address421_25(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub FindNext219_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find284_38(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Print215_33(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Load292_14(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Add219_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll463_24(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Print50_18(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call LoadAll193_18(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function AddItem219_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total293_23(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call SubTotal282_35(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Load62_28(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub Address219_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine58_23(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call FindNext358_25(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call PrintLine74_31(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Sub219_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find422_32(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Load255_3(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call PrintLine23_22(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Public Function Total219_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add478_38(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call AddItem219_22(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Load326_16(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Function
Sub SubTotal219_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem445_24(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call Address324_38(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call Find470_8(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
Private Sub Load219_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll59_8(i) ' calls another
    total = total + x * 1 + Counter219
    total = total + x * 2 + Counter219
    total = total + x * 3 + Counter219
    Call LoadAll125_26(i) ' calls another
    total = total + x * 5 + Counter219
    total = total + x * 6 + Counter219
    total = total + x * 7 + Counter219
    Call PrintLine96_9(i) ' calls another
    total = total + x * 9 + Counter219
    total = total + x * 10 + Counter219
    total = total + x * 11 + Counter219
End Sub
