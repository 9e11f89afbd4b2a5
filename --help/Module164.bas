Attribute VB_Name = "Module164"
Option Explicit
Declare Function GetTick164& Lib "kernel32" ()
Global Counter164 As Long
Global Const LIMIT164 = 100 ' upper bound
Private Sub Print164_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext236_39(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Print5_3(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Address252_26(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function PrintLine164_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll470_17(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call SubTotal166_19(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call LoadAll112_3(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub Find164_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine213_36(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Sub452_19(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Load136_14(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub FindNext164_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load292_26(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call AddItem442_15(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Total204_4(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function Add164_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find135_19(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Load380_10(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call FindNext351_20(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub AddItem164_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address278_24(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Address161_33(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Add246_6(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub Address164_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print315_5(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call AddItem122_23(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call AddItem157_12(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function Sub164_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address310_4(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call PrintLine171_30(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Address426_8(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub Total164_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address300_14(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call SubTotal369_20(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call PrintLine167_22(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub SubTotal164_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add420_36(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Address92_6(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call PrintLine496_5(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function Load164_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total494_2(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Add246_6(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Add12_12(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub LoadAll164_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem346_3(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Print157_19(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Print426_38(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub Print164_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total308_32(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call LoadAll202_33(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call SubTotal15_26(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function PrintLine164_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total183_25(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call PrintLine179_34(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call FindNext200_3(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub Find164_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print177_11(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Sub480_3(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call AddItem204_25(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub FindNext164_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem199_30(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call LoadAll4_15(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Load488_34(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function Add164_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address392_6(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Address152_6(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Sub24_27(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub AddItem164_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load295_11(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Total410_14(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Sub428_31(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub Address164_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine477_24(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call LoadAll353_38(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Print101_39(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function Sub164_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load372_18(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call FindNext181_34(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Sub220_35(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub Total164_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem445_12(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Sub292_35(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Add33_39(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub SubTotal164_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total140_8(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call SubTotal163_10(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call AddItem312_1(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function Load164_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total250_30(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Load268_2(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call PrintLine251_22(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub LoadAll164_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal214_19(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call SubTotal464_21(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Print342_14(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub Print164_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub165_18(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Sub195_24(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Total427_21(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function PrintLine164_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find367_27(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call SubTotal119_6(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call SubTotal204_29(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub Find164_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub206_37(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call AddItem252_13(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call AddItem455_2(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub FindNext164_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine82_35(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Total93_31(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Print305_15(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function Add164_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll131_8(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Total306_10(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Print170_6(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub AddItem164_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find381_37(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call SubTotal52_1(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Sub185_34(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub Address164_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine67_26(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call SubTotal255_38(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Load375_39(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function Sub164_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find124_6(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Print150_26(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Total485_11(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub Total164_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem263_14(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call LoadAll466_33(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call LoadAll156_19(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub SubTotal164_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll21_34(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Find412_6(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Print365_27(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function Load164_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add138_6(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call AddItem129_28(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call LoadAll431_8(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub LoadAll164_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal70_31(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Find430_36(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call SubTotal240_29(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub Print164_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address383_15(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Add198_30(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Load99_39(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Public Function PrintLine164_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub6_9(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Add5_19(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Add352_32(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Function
Sub Find164_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll104_23(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Print117_23(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call Load102_36(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
Private Sub FindNext164_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem295_6(i) ' calls another
    total = total + x * 1 + Counter164
    total = total + x * 2 + Counter164
    total = total + x * 3 + Counter164
    Call Total432_16(i) ' calls another
    total = total + x * 5 + Counter164
    total = total + x * 6 + Counter164
    total = total + x * 7 + Counter164
    Call LoadAll395_32(i) ' calls another
    total = total + x * 9 + Counter164
    total = total + x * 10 + Counter164
    total = total + x * 11 + Counter164
End Sub
