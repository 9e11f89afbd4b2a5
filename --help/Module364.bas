Attribute VB_Name = "Module364"
Option Explicit
Declare Function GetTick364& Lib "kernel32" ()
Global Counter364 As Long
Global Const LIMIT364 = 100 ' upper bound
Private Sub Total364_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find154_0(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Add247_5(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call SubTotal189_20(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function SubTotal364_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine228_9(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Sub59_16(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call AddItem471_34(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Load364_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load405_9(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call LoadAll407_8(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call AddItem290_35(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub LoadAll364_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load397_29(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Print342_26(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call LoadAll338_29(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function Print364_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total363_25(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call SubTotal32_9(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call SubTotal405_8(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub PrintLine364_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load432_18(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Total388_0(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Address237_29(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub Find364_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print389_27(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call PrintLine424_5(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Load403_23(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function FindNext364_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total390_22(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Add71_37(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call SubTotal56_33(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Add364_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem185_32(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Total332_20(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call LoadAll79_36(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub AddItem364_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find421_9(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Find404_38(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Address72_2(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function Address364_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext231_8(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call SubTotal276_17(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call AddItem68_5(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Sub364_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem467_26(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Address416_18(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Load487_23(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub Total364_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find191_11(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call FindNext1_22(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Total397_3(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function SubTotal364_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem470_11(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Add308_4(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call SubTotal448_13(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Load364_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub145_2(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call LoadAll279_28(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Add342_6(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub LoadAll364_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add416_28(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Print405_11(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Address362_12(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function Print364_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add300_12(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call LoadAll120_7(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Find137_5(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub PrintLine364_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load376_14(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Find356_26(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Find322_36(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub Find364_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal245_12(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Total51_37(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Address52_22(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function FindNext364_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub95_16(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call AddItem86_23(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call SubTotal318_11(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Add364_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find399_19(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call PrintLine480_21(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call SubTotal458_3(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub AddItem364_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find214_36(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Sub15_0(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call AddItem260_17(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function Address364_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add53_19(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Address213_29(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call SubTotal334_19(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Sub364_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine86_31(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call PrintLine234_3(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Load289_5(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub Total364_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll50_5(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Find463_3(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Total339_25(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function SubTotal364_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address196_10(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Sub472_11(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Address458_36(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Load364_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address114_8(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Load413_1(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Print364_28(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub LoadAll364_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address132_26(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call PrintLine38_7(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Print91_25(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function Print364_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll27_16(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Load290_16(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Load224_34(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub PrintLine364_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll476_23(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Load259_23(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Load57_9(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub Find364_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load109_5(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call FindNext37_10(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Load0_30(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function FindNext364_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext372_23(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Add438_18(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call LoadAll28_15(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Add364_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find186_4(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Load249_9(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Total57_19(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub AddItem364_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find245_29(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Load134_16(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Print437_15(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function Address364_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal18_35(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Add357_15(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call FindNext360_23(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Sub364_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine104_1(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Total212_20(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Sub200_19(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub Total364_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem105_28(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Add64_20(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call SubTotal114_35(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Public Function SubTotal364_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print466_10(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call LoadAll238_33(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Total369_31(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Function
Sub Load364_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem109_36(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call Print395_33(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Find142_12(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
Private Sub LoadAll364_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total189_19(i) ' calls another
    total = total + x * 1 + Counter364
    total = total + x * 2 + Counter364
    total = total + x * 3 + Counter364
    Call PrintLine104_13(i) ' calls another
    total = total + x * 5 + Counter364
    total = total + x * 6 + Counter364
    total = total + x * 7 + Counter364
    Call Add121_23(i) ' calls another
    total = total + x * 9 + Counter364
    total = total + x * 10 + Counter364
    total = total + x * 11 + Counter364
End Sub
