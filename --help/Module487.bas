Attribute VB_Name = "Module487"
Option Explicit
Declare Function GetTick487& Lib "kernel32" ()
Global Counter487 As Long
Global Const LIMIT487 = 100 ' upper bound
Private Sub LoadAll487_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem483_22(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call SubTotal330_23(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Load115_35(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function Print487_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print397_31(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call FindNext146_9(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Add166_26(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub PrintLine487_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub343_20(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Add66_30(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Add93_39(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub Find487_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub440_19(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Load384_30(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Print156_32(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function FindNext487_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem116_17(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call PrintLine307_26(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call SubTotal124_25(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub Add487_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal27_2(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Total342_34(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Sub234_21(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub AddItem487_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine162_3(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Find80_2(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Total423_25(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function Address487_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine305_16(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Add53_7(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Address112_10(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub Sub487_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address193_1(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call FindNext35_0(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Print62_30(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub Total487_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal51_14(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call FindNext170_9(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Print341_15(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function SubTotal487_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll111_4(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Total360_16(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Add102_6(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub Load487_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine30_15(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Print57_23(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call FindNext419_12(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub LoadAll487_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total233_23(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call AddItem100_33(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call PrintLine352_5(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function Print487_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load136_38(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Print33_23(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Address290_24(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub PrintLine487_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print40_16(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Address488_6(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call LoadAll8_23(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub Find487_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find420_22(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call LoadAll275_20(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call LoadAll379_24(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function FindNext487_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add388_20(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Print149_39(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Load336_6(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub Add487_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find237_37(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Print206_30(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call PrintLine372_33(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub AddItem487_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem384_1(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call LoadAll148_3(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Load364_38(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function Address487_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add440_4(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call PrintLine6_3(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Address199_31(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub Sub487_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load479_7(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Address375_35(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Print121_7(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub Total487_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add205_11(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Load141_9(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Total254_26(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function SubTotal487_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll416_11(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call LoadAll487_36(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Sub234_33(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub Load487_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total219_25(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Total451_9(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call FindNext134_33(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub LoadAll487_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext182_9(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Total244_0(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call FindNext463_4(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function Print487_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub277_26(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Find333_37(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Print447_5(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub PrintLine487_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll259_24(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call PrintLine195_30(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call PrintLine133_20(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub Find487_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load265_17(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Load332_22(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Find293_5(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function FindNext487_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal332_33(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call FindNext345_2(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Find77_5(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub Add487_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem58_3(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Load6_0(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call PrintLine307_38(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub AddItem487_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total332_32(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Address366_8(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call SubTotal46_19(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function Address487_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add404_28(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Load374_4(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Sub274_5(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub Sub487_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find318_16(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Print11_9(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Add216_12(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub Total487_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine0_21(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call AddItem389_32(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Find89_5(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function SubTotal487_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load209_25(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call FindNext169_22(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call SubTotal174_35(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub Load487_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine483_18(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Print208_16(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call AddItem375_10(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub LoadAll487_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address438_32(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Sub318_33(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Add396_24(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Public Function Print487_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem430_39(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call AddItem433_36(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Print470_6(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Function
Sub PrintLine487_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub191_4(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call Sub370_29(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call Find191_35(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
Private Sub Find487_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print73_7(i) ' calls another
    total = total + x * 1 + Counter487
    total = total + x * 2 + Counter487
    total = total + x * 3 + Counter487
    Call PrintLine36_21(i) ' calls another
    total = total + x * 5 + Counter487
    total = total + x * 6 + Counter487
    total = total + x * 7 + Counter487
    Call PrintLine303_18(i) ' calls another
    total = total + x * 9 + Counter487
    total = total + x * 10 + Counter487
    total = total + x * 11 + Counter487
End Sub
