Attribute VB_Name = "Module347"
Option Explicit
Declare Function GetTick347& Lib "kernel32" ()
Global Counter347 As Long
Global Const LIMIT347 = 100 ' upper bound
Private Sub FindNext347_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub428_7(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call LoadAll52_39(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Load150_0(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Add347_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext142_13(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Add377_31(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Load105_21(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub AddItem347_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext59_24(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call PrintLine482_31(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call AddItem393_16(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub Address347_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll6_1(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call LoadAll473_26(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Add237_15(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Sub347_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find129_37(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call PrintLine393_36(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Find491_23(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub Total347_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub91_8(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call FindNext396_11(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call PrintLine366_15(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub SubTotal347_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine488_25(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Find283_3(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Sub233_22(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Load347_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total434_26(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Address285_17(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call SubTotal68_33(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub LoadAll347_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total382_6(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call SubTotal192_29(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Load153_21(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub Print347_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub401_34(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Address143_15(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Sub32_7(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function PrintLine347_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load453_33(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Add76_32(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Find151_15(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub Find347_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub277_2(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Add160_8(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call PrintLine338_19(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub FindNext347_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll6_1(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call SubTotal458_39(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Total422_14(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Add347_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine203_34(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call LoadAll65_26(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Address273_5(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub AddItem347_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine16_17(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Sub361_14(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Add296_16(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub Address347_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load441_9(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Address105_5(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Print257_27(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Sub347_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext278_21(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call SubTotal476_21(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call FindNext205_10(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub Total347_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total273_31(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call FindNext281_18(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call PrintLine45_0(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub SubTotal347_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine391_2(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call AddItem292_33(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call LoadAll464_23(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Load347_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find417_13(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call SubTotal485_24(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Address82_16(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub LoadAll347_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem74_35(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call SubTotal446_39(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Address417_5(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub Print347_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find354_16(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call PrintLine301_8(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Address301_37(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function PrintLine347_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal402_11(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Load224_10(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Load52_26(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub Find347_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add279_21(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call FindNext347_0(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call FindNext458_9(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub FindNext347_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print261_35(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Print74_18(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call FindNext348_23(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Add347_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find64_6(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call AddItem273_4(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call LoadAll172_39(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub AddItem347_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find249_1(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Find385_21(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call PrintLine18_39(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub Address347_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub95_4(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Address152_30(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call SubTotal69_32(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Sub347_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub24_39(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call PrintLine77_4(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Total408_16(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub Total347_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem42_31(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Total204_16(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Print280_4(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub SubTotal347_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print457_7(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call LoadAll439_36(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call LoadAll369_34(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Load347_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext383_12(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call PrintLine167_34(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Address357_5(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub LoadAll347_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add348_24(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Load420_30(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call AddItem229_36(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub Print347_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load209_37(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call SubTotal268_1(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Load467_19(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function PrintLine347_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext306_17(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Total52_24(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call AddItem278_35(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub Find347_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load7_11(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call PrintLine177_36(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Address18_20(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub FindNext347_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total268_0(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Print31_25(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call SubTotal118_31(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Public Function Add347_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load363_27(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Add354_30(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Load162_12(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Function
Sub AddItem347_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total49_3(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Print234_26(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call Find442_24(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
Private Sub Address347_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load94_32(i) ' calls another
    total = total + x * 1 + Counter347
    total = total + x * 2 + Counter347
    total = total + x * 3 + Counter347
    Call Add192_24(i) ' calls another
    total = total + x * 5 + Counter347
    total = total + x * 6 + Counter347
    total = total + x * 7 + Counter347
    Call AddItem180_13(i) ' calls another
    total = total + x * 9 + Counter347
    total = total + x * 10 + Counter347
    total = total + x * 11 + Counter347
End Sub
