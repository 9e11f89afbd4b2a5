Attribute VB_Name = "Module69"
Option Explicit
Declare Function GetTick69& Lib "kernel32" ()
Global Counter69 As Long
Global Const LIMIT69 = 100 ' upper bound
Private Sub PrintLine69_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext137_30(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call PrintLine188_1(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Total288_4(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function Find69_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add214_38(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Sub408_39(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call AddItem2_35(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub FindNext69_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print359_9(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Find320_26(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call SubTotal315_38(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Add69_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print158_6(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call LoadAll51_16(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call LoadAll495_16(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function AddItem69_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total236_20(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Add404_28(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Print179_9(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub Address69_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem433_36(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call SubTotal159_38(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call LoadAll273_34(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Sub69_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem29_20(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Print33_35(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Load27_39(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function Total69_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find8_14(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call AddItem359_38(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Find450_16(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub SubTotal69_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal484_37(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Sub273_6(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Total1_27(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Load69_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total192_4(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Print192_8(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call LoadAll331_12(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function LoadAll69_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total55_33(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call PrintLine474_39(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Sub237_18(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub Print69_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll312_7(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call SubTotal467_30(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call PrintLine137_16(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub PrintLine69_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print44_24(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call FindNext382_1(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call PrintLine46_23(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function Find69_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem25_36(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call LoadAll190_9(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Total13_15(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub FindNext69_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine460_29(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call AddItem404_5(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call AddItem85_12(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Add69_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem377_20(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call LoadAll313_6(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Add281_19(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function AddItem69_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll306_1(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Add408_0(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call AddItem114_31(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub Address69_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address154_4(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call SubTotal32_9(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Add101_19(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Sub69_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load206_4(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call FindNext188_39(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call SubTotal313_16(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function Total69_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub335_28(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Total336_4(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Print439_1(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub SubTotal69_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find117_1(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Print255_17(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call FindNext434_21(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Load69_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine233_4(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call SubTotal189_8(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Add468_0(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function LoadAll69_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine203_34(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call PrintLine224_25(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Print309_23(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub Print69_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print380_12(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Find219_31(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Print291_29(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub PrintLine69_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print267_29(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Load433_29(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Find38_20(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function Find69_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext211_16(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call SubTotal157_16(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Sub67_32(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub FindNext69_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add233_19(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call AddItem301_12(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call AddItem367_18(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Add69_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem152_17(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Total487_21(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call SubTotal303_2(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function AddItem69_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll203_32(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Sub413_10(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Find94_24(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub Address69_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext329_18(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Find343_27(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Print60_20(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Sub69_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext133_34(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call AddItem352_33(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Print493_31(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function Total69_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine499_38(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Find489_37(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call FindNext58_1(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub SubTotal69_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total272_32(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Total165_7(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Address39_35(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Load69_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine442_23(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call AddItem286_39(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Load436_38(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function LoadAll69_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub190_17(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call LoadAll305_38(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call LoadAll160_15(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub Print69_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub301_2(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call FindNext379_16(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Print206_6(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub PrintLine69_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find103_27(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Find251_23(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Find321_25(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Public Function Find69_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add462_6(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Sub337_26(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Print65_15(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Function
Sub FindNext69_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add264_24(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call PrintLine450_27(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call Address143_39(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
Private Sub Add69_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine261_0(i) ' calls another
    total = total + x * 1 + Counter69
    total = total + x * 2 + Counter69
    total = total + x * 3 + Counter69
    Call Add488_28(i) ' calls another
    total = total + x * 5 + Counter69
    total = total + x * 6 + Counter69
    total = total + x * 7 + Counter69
    Call AddItem238_27(i) ' calls another
    total = total + x * 9 + Counter69
    total = total + x * 10 + Counter69
    total = total + x * 11 + Counter69
End Sub
