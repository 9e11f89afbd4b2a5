Attribute VB_Name = "Module277"
Option Explicit
Declare Function GetTick277& Lib "kernel32" ()
Global Counter277 As Long
Global Const LIMIT277 = 100 ' upper bound
Private Sub AddItem277_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub134_1(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call LoadAll396_19(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call PrintLine460_5(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function Address277_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print44_24(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call FindNext154_25(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Sub445_14(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Sub277_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll106_21(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Find393_37(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call SubTotal152_9(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub Total277_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total364_12(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Find312_10(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call AddItem416_29(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function SubTotal277_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll454_9(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call FindNext252_23(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call PrintLine340_17(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Load277_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print33_23(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Sub317_10(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call AddItem100_21(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub LoadAll277_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal495_38(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Total286_18(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Sub206_37(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function Print277_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine193_8(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Address242_0(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call FindNext2_9(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub PrintLine277_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll63_28(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Address0_2(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Add401_19(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub Find277_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext220_7(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Sub231_36(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call PrintLine92_25(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function FindNext277_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print380_12(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Find484_18(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call AddItem131_14(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Add277_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address406_4(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Find369_13(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call PrintLine207_30(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub AddItem277_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print215_21(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call SubTotal52_13(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call SubTotal76_37(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function Address277_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem409_12(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Address187_31(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Load229_29(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Sub277_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll57_34(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Total364_36(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call FindNext269_30(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub Total277_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add226_38(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Add130_14(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call FindNext174_17(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function SubTotal277_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add336_0(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Add1_23(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call PrintLine293_16(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Load277_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal455_30(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Find298_36(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Find435_31(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub LoadAll277_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print392_24(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call SubTotal40_13(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Load496_26(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function Print277_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load13_29(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Find211_27(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Total37_39(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub PrintLine277_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load14_4(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call FindNext392_27(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call LoadAll234_1(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub Find277_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address334_16(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call PrintLine86_19(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Find144_22(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function FindNext277_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine195_18(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call AddItem129_4(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Find164_14(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Add277_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext214_1(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call AddItem307_6(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call FindNext63_8(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub AddItem277_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine270_39(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Print245_15(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Print8_36(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function Address277_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub155_16(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Total220_12(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call LoadAll54_13(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Sub277_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total327_25(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Print367_25(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call SubTotal65_12(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub Total277_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total130_6(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call AddItem220_9(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call SubTotal84_5(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function SubTotal277_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add408_12(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Find51_19(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call LoadAll475_24(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Load277_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load18_24(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Print367_1(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call FindNext433_22(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub LoadAll277_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total240_28(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Sub30_21(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call FindNext330_5(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function Print277_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem193_36(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call PrintLine432_9(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Total255_25(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub PrintLine277_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem340_21(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call SubTotal244_13(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Load39_3(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub Find277_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load16_26(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Find261_37(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Total243_37(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function FindNext277_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add144_0(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call AddItem458_23(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Address347_15(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Add277_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub287_16(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call AddItem227_38(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Print276_8(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub AddItem277_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub21_6(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call AddItem371_2(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Load282_24(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Public Function Address277_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext48_35(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Sub367_8(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Address496_10(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Function
Sub Sub277_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal348_17(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call FindNext399_32(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call FindNext95_12(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
Private Sub Total277_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll28_15(i) ' calls another
    total = total + x * 1 + Counter277
    total = total + x * 2 + Counter277
    total = total + x * 3 + Counter277
    Call Print442_10(i) ' calls another
    total = total + x * 5 + Counter277
    total = total + x * 6 + Counter277
    total = total + x * 7 + Counter277
    Call Total169_3(i) ' calls another
    total = total + x * 9 + Counter277
    total = total + x * 10 + Counter277
    total = total + x * 11 + Counter277
End Sub
