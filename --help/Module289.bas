Attribute VB_Name = "Module289"
Option Explicit
Declare Function GetTick289& Lib "kernel32" ()
Global Counter289 As Long
Global Const LIMIT289 = 100 ' upper bound
Private Sub AddItem289_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll330_1(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Address247_7(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call LoadAll373_18(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function Address289_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine462_15(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call SubTotal85_16(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Add446_34(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Sub289_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address300_26(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Load303_3(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call LoadAll225_10(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub Total289_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine352_29(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call PrintLine29_28(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call LoadAll1_6(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function SubTotal289_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal257_0(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Print416_0(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call FindNext62_33(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Load289_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find214_0(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call LoadAll436_15(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Add78_18(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub LoadAll289_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total138_34(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Find258_4(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call LoadAll165_10(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function Print289_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load341_13(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Find367_15(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Load213_21(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub PrintLine289_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address321_5(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Sub117_6(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Load96_30(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub Find289_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find304_18(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Find399_31(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Load101_13(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function FindNext289_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add331_17(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Find154_12(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Find149_17(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Add289_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub274_5(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call SubTotal422_39(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Print258_14(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub AddItem289_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext146_33(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Load318_12(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Add213_39(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function Address289_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print140_24(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Load196_38(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Sub15_12(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Sub289_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal316_13(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call SubTotal160_13(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Sub456_39(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub Total289_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem261_28(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Find445_9(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Print80_12(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function SubTotal289_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal76_1(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call SubTotal278_3(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call PrintLine298_11(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Load289_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine362_19(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Sub18_33(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call LoadAll57_10(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub LoadAll289_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine27_30(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Print359_33(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Find245_29(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function Print289_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address160_10(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call AddItem163_6(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Total236_8(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub PrintLine289_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub431_4(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Find434_20(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Find320_2(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub Find289_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub169_2(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Add445_35(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Find350_8(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function FindNext289_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find6_4(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Find80_2(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Sub448_35(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Add289_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext260_39(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Total106_18(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Add269_31(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub AddItem289_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address484_34(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Sub181_2(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Sub208_23(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function Address289_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find47_11(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Print247_25(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Address410_24(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Sub289_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext259_16(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Address24_14(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Find433_33(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub Total289_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub491_28(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call FindNext380_15(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Add120_0(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function SubTotal289_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print427_25(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Address172_22(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Find338_8(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Load289_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print104_36(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Load325_17(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call FindNext152_39(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub LoadAll289_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem195_34(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Load479_19(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Load260_22(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function Print289_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine308_37(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Total219_37(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Sub11_16(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub PrintLine289_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find94_12(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call SubTotal42_11(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Total194_2(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub Find289_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll137_14(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call LoadAll394_21(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call AddItem318_7(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function FindNext289_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext69_14(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Sub336_3(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call LoadAll249_22(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Add289_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub455_28(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Add70_14(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Add32_28(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub AddItem289_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal79_22(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Print462_2(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call LoadAll105_10(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Public Function Address289_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address81_5(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call AddItem349_24(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Find272_2(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Function
Sub Sub289_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext110_33(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Sub307_32(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call LoadAll402_13(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
Private Sub Total289_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find105_13(i) ' calls another
    total = total + x * 1 + Counter289
    total = total + x * 2 + Counter289
    total = total + x * 3 + Counter289
    Call Address59_3(i) ' calls another
    total = total + x * 5 + Counter289
    total = total + x * 6 + Counter289
    total = total + x * 7 + Counter289
    Call Sub261_30(i) ' calls another
    total = total + x * 9 + Counter289
    total = total + x * 10 + Counter289
    total = total + x * 11 + Counter289
End Sub
