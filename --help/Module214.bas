Attribute VB_Name = "Module214"
Option Explicit
Declare Function GetTick214& Lib "kernel32" ()
Global Counter214 As Long
Global Const LIMIT214 = 100 ' upper bound
Private Sub Find214_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add189_3(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Address362_12(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call PrintLine358_11(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function FindNext214_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find379_15(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Add230_10(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Print452_0(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Add214_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem23_26(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Find337_21(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Address193_37(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub AddItem214_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext394_13(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Sub274_17(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Add428_4(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function Address214_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print33_23(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Load484_26(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call AddItem445_24(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Sub214_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal346_31(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Sub86_25(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Find233_17(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub Total214_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load335_31(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Print415_1(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Add358_14(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function SubTotal214_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address114_20(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Find53_29(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call LoadAll383_8(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Load214_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem395_38(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Total360_16(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call LoadAll47_8(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub LoadAll214_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total494_14(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call FindNext490_25(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Sub381_30(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function Print214_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine182_31(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call PrintLine180_21(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call SubTotal230_3(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub PrintLine214_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal347_6(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Total298_18(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Load161_37(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub Find214_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub74_37(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Find38_20(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Print277_19(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function FindNext214_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find68_26(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Sub438_9(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Add90_18(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Add214_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine29_16(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Find277_33(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call FindNext326_33(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub AddItem214_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find359_23(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Find290_32(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Address174_8(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function Address214_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem491_2(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Load175_11(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call FindNext289_34(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Sub214_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext117_26(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call AddItem260_5(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Load76_26(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub Total214_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext358_37(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Find298_0(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Print485_3(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function SubTotal214_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem64_9(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call SubTotal339_26(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Total404_20(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Load214_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address17_21(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call FindNext27_20(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Load98_28(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub LoadAll214_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll246_37(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Load321_21(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call PrintLine316_17(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function Print214_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub86_1(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call SubTotal92_33(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call FindNext366_5(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub PrintLine214_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine434_31(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Load246_36(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call FindNext23_0(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub Find214_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add101_31(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call LoadAll70_21(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Print151_37(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function FindNext214_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext166_1(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Find4_30(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Total9_31(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Add214_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine263_34(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Add465_39(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Total472_12(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub AddItem214_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print488_24(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Print384_32(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Load28_14(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function Address214_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total497_11(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call LoadAll316_27(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call PrintLine201_0(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Sub214_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find54_28(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Total192_4(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Load276_6(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub Total214_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find161_17(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Print300_20(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Print240_32(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function SubTotal214_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem67_18(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call LoadAll401_14(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Sub130_5(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Load214_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub452_7(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call LoadAll235_24(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call SubTotal484_1(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub LoadAll214_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total315_1(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call PrintLine261_12(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call FindNext466_13(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function Print214_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll208_27(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call LoadAll55_12(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call FindNext219_32(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub PrintLine214_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext47_24(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Load284_10(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Print235_25(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub Find214_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print404_12(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call SubTotal135_14(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Find415_3(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Public Function FindNext214_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address113_9(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call LoadAll372_7(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call PrintLine201_36(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Function
Sub Add214_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find367_39(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call Load93_9(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call PrintLine334_35(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
Private Sub AddItem214_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal183_14(i) ' calls another
    total = total + x * 1 + Counter214
    total = total + x * 2 + Counter214
    total = total + x * 3 + Counter214
    Call AddItem52_9(i) ' calls another
    total = total + x * 5 + Counter214
    total = total + x * 6 + Counter214
    total = total + x * 7 + Counter214
    Call Find332_14(i) ' calls another
    total = total + x * 9 + Counter214
    total = total + x * 10 + Counter214
    total = total + x * 11 + Counter214
End Sub
