Attribute VB_Name = "Module338"
Option Explicit
Declare Function GetTick338& Lib "kernel32" ()
Global Counter338 As Long
Global Const LIMIT338 = 100 ' upper bound
Private Sub Address338_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine62_19(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Sub460_23(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call AddItem232_33(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Sub338_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem256_9(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Print48_32(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call AddItem102_7(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub Total338_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address171_23(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Load150_24(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Load102_36(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub SubTotal338_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll146_29(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Address306_20(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call PrintLine120_9(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Load338_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine104_13(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call SubTotal486_23(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call LoadAll168_19(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub LoadAll338_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add2_10(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call LoadAll67_12(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call PrintLine33_36(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub Print338_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem53_8(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Total278_14(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Sub372_3(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function PrintLine338_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal51_38(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Total117_31(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Address308_6(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub Find338_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find487_39(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Sub218_1(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call LoadAll403_0(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub FindNext338_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext334_1(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Load142_8(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Address478_4(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Add338_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address366_8(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call SubTotal178_31(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call FindNext337_10(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub AddItem338_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem74_23(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Find19_27(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call FindNext100_31(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub Address338_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load18_0(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Add449_31(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call PrintLine10_23(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Sub338_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find230_20(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Print494_30(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Total16_0(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub Total338_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find493_33(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call SubTotal40_1(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call SubTotal127_34(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub SubTotal338_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine288_33(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call SubTotal360_17(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call LoadAll45_34(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Load338_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print439_13(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call PrintLine464_1(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call FindNext110_21(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub LoadAll338_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find262_0(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Print38_18(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Address16_10(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub Print338_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub171_0(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Find349_21(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Add196_32(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function PrintLine338_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find311_11(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Load434_28(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Total436_24(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub Find338_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem133_12(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call LoadAll208_15(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Total417_7(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub FindNext338_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine192_21(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Add409_11(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call FindNext389_6(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Add338_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub407_28(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Total160_36(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Address207_11(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub AddItem338_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll205_18(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call LoadAll73_30(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call PrintLine9_36(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub Address338_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address83_39(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call SubTotal442_7(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Find374_20(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Sub338_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print382_34(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Address20_6(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Find391_39(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub Total338_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print332_36(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Find117_25(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Sub426_33(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub SubTotal338_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print117_35(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Add416_28(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call FindNext71_24(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Load338_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address49_13(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call LoadAll162_37(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Total284_8(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub LoadAll338_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print49_19(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call AddItem316_21(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Find365_5(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub Print338_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add194_10(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call AddItem480_25(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call SubTotal326_15(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function PrintLine338_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address54_32(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call LoadAll223_36(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call AddItem61_36(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub Find338_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load433_29(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call AddItem125_8(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call FindNext174_17(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub FindNext338_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find460_6(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call SubTotal50_15(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Address37_13(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Add338_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine290_19(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Load223_35(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call AddItem265_36(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub AddItem338_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load477_33(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call LoadAll281_2(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Address286_16(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub Address338_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find68_38(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call PrintLine350_19(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Add385_11(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Public Function Sub338_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total37_27(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Sub172_35(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Total95_17(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Function
Sub Total338_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem89_20(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Address348_2(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Print194_6(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
Private Sub SubTotal338_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total436_12(i) ' calls another
    total = total + x * 1 + Counter338
    total = total + x * 2 + Counter338
    total = total + x * 3 + Counter338
    Call Sub248_31(i) ' calls another
    total = total + x * 5 + Counter338
    total = total + x * 6 + Counter338
    total = total + x * 7 + Counter338
    Call Add166_26(i) ' calls another
    total = total + x * 9 + Counter338
    total = total + x * 10 + Counter338
    total = total + x * 11 + Counter338
End Sub
