Attribute VB_Name = "Module213"
Option Explicit
Declare Function GetTick213& Lib "kernel32" ()
Global Counter213 As Long
Global Const LIMIT213 = 100 ' upper bound
Private Sub PrintLine213_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find79_39(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Print299_9(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Sub390_9(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function Find213_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print316_28(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call SubTotal446_39(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Total125_11(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub FindNext213_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem144_1(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Total28_0(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call AddItem436_9(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Add213_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load171_39(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Find381_25(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call AddItem474_7(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function AddItem213_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem335_38(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Add202_38(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Sub285_18(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub Address213_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine68_25(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call LoadAll135_4(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Load93_33(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Sub213_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine379_38(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call AddItem281_20(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Total482_26(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function Total213_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll269_2(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call SubTotal112_13(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Total88_36(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub SubTotal213_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine115_2(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Add271_17(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call LoadAll420_19(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Load213_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext445_10(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Print389_3(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call LoadAll426_13(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function LoadAll213_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub211_8(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call PrintLine413_4(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call PrintLine197_28(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub Print213_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal241_4(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call SubTotal368_33(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Find466_12(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub PrintLine213_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find83_23(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call LoadAll62_17(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call PrintLine347_10(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function Find213_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine301_8(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Add483_9(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Print162_14(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub FindNext213_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub3_12(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Load59_7(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call SubTotal16_37(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Add213_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem85_0(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call SubTotal112_37(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Address372_14(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function AddItem213_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub422_1(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call FindNext119_24(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call PrintLine13_20(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub Address213_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem108_13(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Find166_24(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Total315_13(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Sub213_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total171_25(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Load241_29(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call PrintLine477_0(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function Total213_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub286_29(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call LoadAll62_29(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call FindNext23_0(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub SubTotal213_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add413_7(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call FindNext355_16(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call SubTotal340_1(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Load213_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll341_2(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Total153_7(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call FindNext484_19(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function LoadAll213_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add33_27(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call FindNext147_8(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Address338_0(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub Print213_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll210_13(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Total15_1(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call SubTotal491_6(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub PrintLine213_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal141_20(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Load411_39(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Add203_1(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function Find213_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print324_8(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Add275_1(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Load498_0(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub FindNext213_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine339_6(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Add338_10(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call AddItem263_2(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Add213_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal205_28(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Load133_17(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call LoadAll301_30(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function AddItem213_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total376_12(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call SubTotal14_15(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Total67_33(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub Address213_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine66_3(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Sub9_6(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Sub408_3(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Sub213_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load261_9(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call PrintLine63_6(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Add300_36(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function Total213_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem276_1(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call LoadAll388_39(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call LoadAll410_17(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub SubTotal213_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add391_5(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call FindNext483_32(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call LoadAll3_4(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Load213_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total347_17(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call FindNext142_25(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call AddItem284_29(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function LoadAll213_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find251_11(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Total134_2(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Load128_22(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub Print213_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address426_32(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Total28_12(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call FindNext273_26(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub PrintLine213_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem49_24(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Sub60_27(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Sub16_23(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Public Function Find213_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine345_24(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call SubTotal396_29(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Total358_30(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Function
Sub FindNext213_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll256_3(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call Print42_2(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call Total352_24(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
Private Sub Add213_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext378_5(i) ' calls another
    total = total + x * 1 + Counter213
    total = total + x * 2 + Counter213
    total = total + x * 3 + Counter213
    Call PrintLine456_21(i) ' calls another
    total = total + x * 5 + Counter213
    total = total + x * 6 + Counter213
    total = total + x * 7 + Counter213
    Call SubTotal385_4(i) ' calls another
    total = total + x * 9 + Counter213
    total = total + x * 10 + Counter213
    total = total + x * 11 + Counter213
End Sub
