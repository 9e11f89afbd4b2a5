Attribute VB_Name = "Module13"
Option Explicit
Declare Function GetTick13& Lib "kernel32" ()
Global Counter13 As Long
Global Const LIMIT13 = 100 ' upper bound
Private Sub AddItem13_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem42_31(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Find138_16(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Print430_34(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function Address13_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load41_37(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call SubTotal249_32(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Total97_39(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Sub13_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine9_12(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Find286_0(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call SubTotal166_31(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub Total13_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find12_10(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Load41_1(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call PrintLine8_1(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function SubTotal13_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal493_28(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Load447_15(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Total163_33(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Load13_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add1_11(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Total470_26(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call FindNext14_33(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub LoadAll13_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub169_38(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call FindNext228_11(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Add435_9(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function Print13_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext113_18(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Load308_34(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call LoadAll469_18(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub PrintLine13_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext19_16(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call SubTotal99_38(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call FindNext83_0(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub Find13_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add173_31(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call AddItem442_39(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call FindNext314_21(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function FindNext13_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find471_31(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call SubTotal370_7(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Add156_24(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Add13_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal175_22(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call AddItem120_13(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Address241_37(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub AddItem13_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total309_31(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call LoadAll305_26(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call LoadAll177_34(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function Address13_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load436_2(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Total351_25(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call SubTotal407_18(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Sub13_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add163_5(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Sub12_3(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Add180_0(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub Total13_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem259_6(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Find449_5(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Address351_35(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function SubTotal13_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal458_39(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Find243_7(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Load222_0(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Load13_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add113_7(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Add56_4(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call FindNext477_26(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub LoadAll13_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address328_34(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Sub266_25(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call AddItem7_18(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function Print13_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print182_30(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call FindNext276_11(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Find167_23(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub PrintLine13_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address67_7(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Add317_31(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Load299_31(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub Find13_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine216_21(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call PrintLine268_5(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call FindNext321_26(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function FindNext13_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll353_14(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call LoadAll80_11(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Find60_34(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Add13_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load283_23(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call FindNext191_24(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Add164_28(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub AddItem13_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll105_22(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call LoadAll241_30(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Load30_0(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function Address13_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add351_21(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call LoadAll330_25(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Total433_15(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Sub13_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address472_10(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Print115_37(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Add219_21(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub Total13_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print128_24(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Load126_36(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call FindNext265_10(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function SubTotal13_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem296_17(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Print52_16(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call PrintLine133_8(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Load13_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal405_20(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call PrintLine224_25(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Load340_38(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub LoadAll13_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll389_26(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call AddItem330_7(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Total385_15(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function Print13_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print47_33(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call PrintLine335_34(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Sub44_7(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub PrintLine13_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext160_7(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call AddItem267_22(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Add366_30(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub Find13_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total251_29(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Load427_23(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Address426_32(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function FindNext13_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add431_13(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Find140_26(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Address48_26(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Add13_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal291_26(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Total391_33(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Address415_19(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub AddItem13_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print137_3(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Print80_12(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call SubTotal100_25(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Public Function Address13_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext435_20(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Load32_34(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call LoadAll286_21(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Function
Sub Sub13_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load144_30(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call SubTotal365_36(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Print247_13(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
Private Sub Total13_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub284_19(i) ' calls another
    total = total + x * 1 + Counter13
    total = total + x * 2 + Counter13
    total = total + x * 3 + Counter13
    Call Total87_25(i) ' calls another
    total = total + x * 5 + Counter13
    total = total + x * 6 + Counter13
    total = total + x * 7 + Counter13
    Call Sub267_12(i) ' calls another
    total = total + x * 9 + Counter13
    total = total + x * 10 + Counter13
    total = total + x * 11 + Counter13
End Sub
