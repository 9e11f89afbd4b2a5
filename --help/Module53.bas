Attribute VB_Name = "Module53"
Option Explicit
Declare Function GetTick53& Lib "kernel32" ()
Global Counter53 As Long
Global Const LIMIT53 = 100 ' upper bound
Private Sub SubTotal53_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll376_3(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Add120_0(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call LoadAll151_0(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Load53_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub66_33(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Sub310_29(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call FindNext258_5(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub LoadAll53_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load110_16(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Address213_5(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Print290_6(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub Print53_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print346_22(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call AddItem346_27(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Sub271_8(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function PrintLine53_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address210_32(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call SubTotal274_7(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Find433_9(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub Find53_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext258_29(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Add88_20(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call FindNext248_27(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub FindNext53_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal134_3(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Sub212_19(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call AddItem218_11(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Add53_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add82_38(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Print95_33(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Add389_19(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub AddItem53_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal367_10(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Sub193_14(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Address92_6(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub Address53_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address201_5(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call FindNext255_32(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Print118_10(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Sub53_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine69_36(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Sub213_30(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Find138_4(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub Total53_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem141_28(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Load43_23(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call FindNext229_10(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub SubTotal53_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load253_29(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call LoadAll485_26(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Address338_0(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Load53_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add11_37(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Total428_32(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Print11_9(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub LoadAll53_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal158_27(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Total320_20(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call SubTotal167_6(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub Print53_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load330_12(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Address249_5(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Total325_3(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function PrintLine53_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll52_39(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Total175_9(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call PrintLine89_4(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub Find53_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load101_1(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call PrintLine485_16(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call AddItem174_31(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub FindNext53_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine183_18(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call PrintLine490_35(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call FindNext481_10(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Add53_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub262_29(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call PrintLine359_22(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Find109_21(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub AddItem53_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add235_5(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Add144_24(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call SubTotal298_7(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub Address53_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print322_10(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Find158_32(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Add162_6(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Sub53_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load127_35(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Total243_25(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Sub322_29(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub Total53_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print234_26(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Add358_38(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Print108_8(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub SubTotal53_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add288_36(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Find44_38(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Total403_33(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Load53_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add336_24(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call FindNext264_35(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Address38_24(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub LoadAll53_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext177_26(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call LoadAll376_3(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call LoadAll27_16(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub Print53_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address301_25(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call LoadAll311_20(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Find284_38(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function PrintLine53_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print234_14(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Add34_14(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Print399_29(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub Find53_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal466_7(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Load215_19(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Sub395_28(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub FindNext53_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine104_1(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call AddItem354_7(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Print8_36(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Add53_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal246_35(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Add104_28(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Print445_31(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub AddItem53_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine474_15(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Load130_32(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Total18_10(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub Address53_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine230_19(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call PrintLine206_7(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Add113_31(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Sub53_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add497_19(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call LoadAll446_17(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Address471_11(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub Total53_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total279_37(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call FindNext347_0(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call AddItem293_20(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub SubTotal53_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll365_38(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Find45_25(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call FindNext242_9(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Public Function Load53_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print469_7(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Find403_39(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call Total268_12(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Function
Sub LoadAll53_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll102_37(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Total165_7(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call PrintLine126_3(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
Private Sub Print53_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load303_15(i) ' calls another
    total = total + x * 1 + Counter53
    total = total + x * 2 + Counter53
    total = total + x * 3 + Counter53
    Call Load169_17(i) ' calls another
    total = total + x * 5 + Counter53
    total = total + x * 6 + Counter53
    total = total + x * 7 + Counter53
    Call AddItem362_35(i) ' calls another
    total = total + x * 9 + Counter53
    total = total + x * 10 + Counter53
    total = total + x * 11 + Counter53
End Sub
