Attribute VB_Name = "Module24"
Option Explicit
Declare Function GetTick24& Lib "kernel32" ()
Global Counter24 As Long
Global Const LIMIT24 = 100 ' upper bound
Private Sub Add24_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add191_25(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Address462_8(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Print269_3(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function AddItem24_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem318_19(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Load462_36(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call SubTotal354_11(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub Address24_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll453_10(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Add431_13(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call AddItem151_30(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Sub24_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll269_14(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call AddItem441_4(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Print0_8(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function Total24_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll137_2(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Address114_20(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call PrintLine91_14(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub SubTotal24_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine282_27(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call SubTotal141_8(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Print235_37(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Load24_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll270_13(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call AddItem367_18(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Find76_18(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function LoadAll24_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print493_7(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call AddItem120_37(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Address356_18(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub Print24_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load79_11(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Print140_0(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Load273_33(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub PrintLine24_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total128_8(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call FindNext145_10(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Sub147_36(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function Find24_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext260_3(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call FindNext84_23(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call PrintLine394_11(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub FindNext24_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal457_4(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call SubTotal372_5(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call LoadAll415_24(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Add24_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub225_30(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Print153_11(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call PrintLine164_25(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function AddItem24_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub227_16(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Sub441_6(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call AddItem2_11(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub Address24_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine203_34(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Load71_19(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call FindNext100_19(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Sub24_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total12_4(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Find316_6(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Address70_16(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function Total24_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem383_14(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call PrintLine76_17(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call PrintLine274_23(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub SubTotal24_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub38_25(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call LoadAll314_17(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Address111_35(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Load24_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load382_20(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Address266_36(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call FindNext494_21(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function LoadAll24_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal480_29(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call SubTotal21_32(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call SubTotal355_10(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub Print24_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print217_7(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call SubTotal464_9(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Find313_9(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub PrintLine24_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll68_23(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call FindNext142_1(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call LoadAll472_27(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function Find24_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext372_11(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Add57_39(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Load295_35(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub FindNext24_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load490_8(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Address36_14(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Total55_33(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Add24_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print197_15(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Find240_10(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call FindNext485_6(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function AddItem24_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal151_34(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Sub433_38(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Find158_20(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub Address24_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine241_8(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Add414_6(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Find85_21(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Sub24_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine388_5(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Print28_16(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Sub47_4(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function Total24_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find104_26(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call FindNext205_34(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call FindNext243_20(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub SubTotal24_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll155_32(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call AddItem207_22(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Total282_22(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Load24_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add491_13(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Find114_16(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Print459_5(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function LoadAll24_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal470_3(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Load232_14(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Print457_7(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub Print24_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total484_0(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Load398_16(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call FindNext100_19(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub PrintLine24_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address460_10(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Sub330_21(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call PrintLine92_13(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function Find24_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total342_34(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Total326_26(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call PrintLine187_38(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub FindNext24_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal198_23(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call SubTotal398_3(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Address100_34(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Add24_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load18_36(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Total422_14(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Sub402_21(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Public Function AddItem24_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub156_3(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Total383_5(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Sub72_27(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Function
Sub Address24_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print328_16(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Address243_11(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call PrintLine301_8(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
Private Sub Sub24_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print491_33(i) ' calls another
    total = total + x * 1 + Counter24
    total = total + x * 2 + Counter24
    total = total + x * 3 + Counter24
    Call Find480_22(i) ' calls another
    total = total + x * 5 + Counter24
    total = total + x * 6 + Counter24
    total = total + x * 7 + Counter24
    Call Address100_34(i) ' calls another
    total = total + x * 9 + Counter24
    total = total + x * 10 + Counter24
    total = total + x * 11 + Counter24
End Sub
