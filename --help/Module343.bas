Attribute VB_Name = "Module343"
Option Explicit
Declare Function GetTick343& Lib "kernel32" ()
Global Counter343 As Long
Global Const LIMIT343 = 100 ' upper bound
Private Sub LoadAll343_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total303_25(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Address106_16(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Add498_30(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function Print343_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine477_12(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Load450_36(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Print60_32(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub PrintLine343_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext129_2(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Address118_28(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Add265_35(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub Find343_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print300_32(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Print384_8(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call FindNext450_29(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function FindNext343_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal238_19(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Sub398_1(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call LoadAll425_26(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub Add343_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub166_5(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call PrintLine494_7(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Total114_22(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub AddItem343_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub234_21(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call LoadAll138_25(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call LoadAll16_27(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function Address343_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll28_3(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call FindNext299_24(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Find238_0(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub Sub343_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal477_32(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call AddItem381_4(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Total105_7(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub Total343_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print67_37(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call FindNext23_24(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Find455_23(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function SubTotal343_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print54_38(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call PrintLine139_14(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call FindNext457_34(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub Load343_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find383_35(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call FindNext177_38(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Address191_3(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub LoadAll343_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print372_8(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call AddItem200_29(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call PrintLine404_25(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function Print343_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total208_12(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Add372_12(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Address79_31(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub PrintLine343_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal477_32(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call PrintLine185_4(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Print337_31(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub Find343_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address367_19(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Total172_12(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call PrintLine352_5(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function FindNext343_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine144_33(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Load106_32(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Print171_17(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub Add343_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load338_28(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Total148_24(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call FindNext490_1(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub AddItem343_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find339_19(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call LoadAll411_28(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Address109_37(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function Address343_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext131_36(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Total461_11(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Sub49_26(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub Sub343_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext95_0(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Sub162_21(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call PrintLine486_15(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub Total343_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll259_24(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Load496_26(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Total296_32(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function SubTotal343_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total177_31(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call LoadAll7_0(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Total378_22(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub Load343_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address148_34(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Total364_0(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call PrintLine31_26(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub LoadAll343_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub62_1(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call FindNext361_34(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Sub398_25(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function Print343_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub148_11(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call FindNext383_12(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Add297_27(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub PrintLine343_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine87_18(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call AddItem463_30(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Print433_19(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub Find343_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub12_27(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call LoadAll497_26(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call PrintLine217_20(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function FindNext343_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext185_6(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call LoadAll222_25(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call SubTotal87_26(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub Add343_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load222_36(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call SubTotal189_32(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Load51_3(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub AddItem343_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext179_0(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Load1_17(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call LoadAll270_37(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function Address343_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal241_4(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call PrintLine232_29(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Print456_32(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub Sub343_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll389_14(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Sub116_31(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Find368_2(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub Total343_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext484_7(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call LoadAll340_39(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Print353_39(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function SubTotal343_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub356_7(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Address323_15(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call AddItem131_38(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub Load343_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address446_24(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call FindNext174_17(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call SubTotal207_14(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub LoadAll343_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print226_10(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call SubTotal52_13(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Sub49_38(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Public Function Print343_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find224_26(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call Total138_22(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Address377_9(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Function
Sub PrintLine343_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address438_32(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call FindNext431_12(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call AddItem154_27(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
Private Sub Find343_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load291_39(i) ' calls another
    total = total + x * 1 + Counter343
    total = total + x * 2 + Counter343
    total = total + x * 3 + Counter343
    Call FindNext236_39(i) ' calls another
    total = total + x * 5 + Counter343
    total = total + x * 6 + Counter343
    total = total + x * 7 + Counter343
    Call Print98_30(i) ' calls another
    total = total + x * 9 + Counter343
    total = total + x * 10 + Counter343
    total = total + x * 11 + Counter343
End Sub
