Attribute VB_Name = "Module263"
Option Explicit
Declare Function GetTick263& Lib "kernel32" ()
Global Counter263 As Long
Global Const LIMIT263 = 100 ' upper bound
Private Sub FindNext263_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll330_37(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Print148_4(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call SubTotal41_0(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Add263_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find89_5(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Find187_27(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Add489_27(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub AddItem263_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub97_26(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call PrintLine362_31(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Address104_30(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub Address263_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine55_14(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call PrintLine357_12(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Find197_29(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Sub263_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext13_34(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Add231_21(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Print438_14(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub Total263_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address72_14(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call AddItem331_30(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Load142_32(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub SubTotal263_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll74_5(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call FindNext263_36(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Load440_10(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Load263_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal331_34(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call PrintLine222_15(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call PrintLine177_12(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub LoadAll263_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext311_24(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call AddItem6_7(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Sub269_34(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub Print263_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total394_18(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Find418_36(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call SubTotal370_7(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function PrintLine263_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll3_16(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Address69_5(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Total485_11(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub Find263_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem247_18(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Load166_8(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Print221_27(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub FindNext263_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal424_37(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Address415_19(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call PrintLine93_24(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Add263_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll379_24(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call AddItem209_20(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Find433_9(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub AddItem263_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub147_0(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Find377_5(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Sub295_32(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub Address263_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find173_17(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call LoadAll135_16(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call FindNext207_8(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Sub263_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal298_19(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call SubTotal306_11(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Add266_10(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub Total263_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal271_22(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call SubTotal147_14(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Add141_3(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub SubTotal263_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add300_12(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call PrintLine127_2(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call SubTotal409_16(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Load263_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print343_1(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call LoadAll182_17(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call AddItem418_27(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub LoadAll263_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll416_23(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Add130_14(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call LoadAll102_37(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub Print263_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext375_32(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call SubTotal377_36(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call PrintLine459_18(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function PrintLine263_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address276_26(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call FindNext292_31(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Add51_33(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub Find263_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load112_38(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Find17_29(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Sub361_26(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub FindNext263_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal381_8(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Load179_31(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Total201_7(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Add263_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal202_31(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Address401_33(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call AddItem104_29(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub AddItem263_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext290_33(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call PrintLine495_30(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call PrintLine364_17(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub Address263_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load438_0(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call SubTotal300_29(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Find237_13(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Sub263_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext147_20(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Find51_19(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call FindNext116_3(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub Total263_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print295_13(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call AddItem40_33(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Add54_18(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub SubTotal263_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext452_27(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Address2_0(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call AddItem106_39(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Load263_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext59_24(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Load206_16(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Load32_22(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub LoadAll263_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal249_20(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call PrintLine125_4(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Sub305_34(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub Print263_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll73_30(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call PrintLine203_10(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Find237_25(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function PrintLine263_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll149_38(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Load265_5(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Find79_27(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub Find263_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find325_33(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call AddItem435_34(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Address404_6(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub FindNext263_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load460_2(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call LoadAll167_8(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Sub392_19(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Public Function Add263_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem113_32(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call SubTotal464_21(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Print108_32(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Function
Sub AddItem263_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address125_21(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call AddItem243_34(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Load47_31(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
Private Sub Address263_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub409_14(i) ' calls another
    total = total + x * 1 + Counter263
    total = total + x * 2 + Counter263
    total = total + x * 3 + Counter263
    Call Print188_36(i) ' calls another
    total = total + x * 5 + Counter263
    total = total + x * 6 + Counter263
    total = total + x * 7 + Counter263
    Call Add198_18(i) ' calls another
    total = total + x * 9 + Counter263
    total = total + x * 10 + Counter263
    total = total + x * 11 + Counter263
End Sub
