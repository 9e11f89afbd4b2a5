Attribute VB_Name = "Module498"
Option Explicit
Declare Function GetTick498& Lib "kernel32" ()
Global Counter498 As Long
Global Const LIMIT498 = 100 ' upper bound
Private Sub Load498_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext361_22(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call PrintLine259_26(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Address26_12(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function LoadAll498_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine195_6(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Sub493_2(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Address447_35(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub Print498_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub117_30(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call SubTotal380_21(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Address96_14(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub PrintLine498_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print491_9(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call FindNext340_19(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call AddItem88_21(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function Find498_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print401_3(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Sub351_12(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Add434_10(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub FindNext498_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal398_15(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call LoadAll3_4(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call FindNext363_8(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub Add498_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address263_3(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call AddItem30_31(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call PrintLine262_11(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function AddItem498_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal425_24(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call PrintLine428_13(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call FindNext165_38(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub Address498_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub236_19(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Sub94_5(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call SubTotal470_39(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub Sub498_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address159_23(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Address280_10(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call LoadAll461_26(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function Total498_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load398_4(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Find164_14(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call AddItem2_11(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub SubTotal498_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub13_14(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call AddItem190_15(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Sub309_6(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub Load498_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal226_19(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Add394_26(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Find72_22(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function LoadAll498_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll184_15(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call LoadAll87_28(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Print309_35(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub Print498_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext133_22(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Load329_37(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Find282_4(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub PrintLine498_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll380_23(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call PrintLine371_22(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call AddItem244_9(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function Find498_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add413_19(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Print360_8(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call AddItem263_2(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub FindNext498_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print35_33(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call LoadAll479_20(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Add210_18(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub Add498_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext395_36(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Add229_23(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call SubTotal488_33(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function AddItem498_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print352_16(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call SubTotal44_21(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Sub387_24(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub Address498_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load318_36(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Add177_39(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call PrintLine188_25(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub Sub498_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total481_15(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Add11_13(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call AddItem425_8(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function Total498_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub417_18(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call AddItem1_36(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call SubTotal140_21(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub SubTotal498_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext110_21(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Total466_6(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call SubTotal62_3(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub Load498_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total128_32(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call PrintLine337_32(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call FindNext447_20(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function LoadAll498_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal16_1(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Add363_33(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Print258_38(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub Print498_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll110_29(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call LoadAll54_1(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Total320_20(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub PrintLine498_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext98_21(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Total415_33(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Print171_17(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function Find498_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem374_35(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call SubTotal457_28(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Print396_32(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub FindNext498_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find333_25(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Find260_26(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Sub430_17(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub Add498_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add58_26(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call FindNext23_12(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Print494_18(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function AddItem498_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem216_25(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call AddItem409_0(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call LoadAll373_18(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub Address498_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total344_32(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call SubTotal303_26(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call LoadAll85_6(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub Sub498_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address383_3(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call LoadAll238_9(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Print373_19(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function Total498_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem250_27(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call FindNext286_1(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call SubTotal414_11(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub SubTotal498_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print379_25(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call AddItem136_21(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Load340_2(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub Load498_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll303_28(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call SubTotal275_30(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Address176_30(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Public Function LoadAll498_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub145_2(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Address429_29(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Sub225_30(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Function
Sub Print498_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem433_36(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Print392_0(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Address264_26(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
Private Sub PrintLine498_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll383_20(i) ' calls another
    total = total + x * 1 + Counter498
    total = total + x * 2 + Counter498
    total = total + x * 3 + Counter498
    Call Print495_5(i) ' calls another
    total = total + x * 5 + Counter498
    total = total + x * 6 + Counter498
    total = total + x * 7 + Counter498
    Call Print11_21(i) ' calls another
    total = total + x * 9 + Counter498
    total = total + x * 10 + Counter498
    total = total + x * 11 + Counter498
End Sub
