Attribute VB_Name = "Module18"
Option Explicit
Declare Function GetTick18& Lib "kernel32" ()
Global Counter18 As Long
Global Const LIMIT18 = 100 ' upper bound
Private Sub Load18_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add156_12(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call AddItem93_4(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Load387_27(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function LoadAll18_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find362_32(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call FindNext4_7(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call PrintLine321_36(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub Print18_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address170_0(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call PrintLine367_14(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Print380_0(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub PrintLine18_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub331_20(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call AddItem489_4(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call FindNext38_9(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function Find18_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print436_4(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Find426_28(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Load420_18(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub FindNext18_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print295_25(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Sub174_33(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Print157_7(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub Add18_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll384_7(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Total239_29(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call PrintLine324_9(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function AddItem18_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine166_35(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Sub159_0(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Add100_20(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub Address18_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find375_19(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Sub183_36(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Load367_35(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub Sub18_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total168_28(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Total27_37(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call PrintLine81_24(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function Total18_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal245_12(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Find203_11(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Sub49_26(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub SubTotal18_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find163_39(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Address203_15(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Find451_39(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub Load18_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem270_19(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call LoadAll263_8(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call AddItem477_4(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function LoadAll18_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub4_23(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Address101_33(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call AddItem123_22(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub Print18_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine414_15(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call PrintLine222_27(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Load39_15(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub PrintLine18_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add191_25(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call AddItem36_1(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Load257_25(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function Find18_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext180_11(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Find147_31(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Add479_25(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub FindNext18_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext94_13(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Sub54_9(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Total93_19(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub Add18_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem96_1(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call LoadAll414_1(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Load118_20(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function AddItem18_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal334_31(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Load126_24(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call LoadAll132_31(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub Address18_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal203_30(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call FindNext243_20(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call SubTotal320_33(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub Sub18_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine252_33(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call AddItem98_11(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Total164_8(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function Total18_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add132_12(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Find311_35(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call AddItem144_25(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub SubTotal18_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal311_6(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Find43_27(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Add453_15(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub Load18_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print211_13(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Print234_26(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Address38_36(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function LoadAll18_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll465_10(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call PrintLine324_21(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Add4_20(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub Print18_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll23_20(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Find417_13(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Print192_8(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub PrintLine18_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll214_21(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call FindNext438_17(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Find495_7(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function Find18_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load237_33(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call LoadAll228_19(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call AddItem365_20(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub FindNext18_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub273_18(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call AddItem293_20(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call PrintLine395_22(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub Add18_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print166_34(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call PrintLine75_6(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call FindNext346_25(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function AddItem18_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub436_23(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call LoadAll99_16(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call SubTotal85_4(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub Address18_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load226_20(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Print253_7(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Add133_23(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub Sub18_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub384_3(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Add177_27(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call PrintLine473_28(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function Total18_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find225_25(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Find212_14(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Add167_13(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub SubTotal18_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext152_15(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call SubTotal293_24(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Address157_37(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub Load18_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub200_31(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Total359_17(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Address280_10(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Public Function LoadAll18_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll314_29(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call Address312_38(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call PrintLine211_38(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Function
Sub Print18_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total380_20(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call AddItem72_37(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Print365_3(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
Private Sub PrintLine18_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add49_23(i) ' calls another
    total = total + x * 1 + Counter18
    total = total + x * 2 + Counter18
    total = total + x * 3 + Counter18
    Call PrintLine249_24(i) ' calls another
    total = total + x * 5 + Counter18
    total = total + x * 6 + Counter18
    total = total + x * 7 + Counter18
    Call Sub211_20(i) ' calls another
    total = total + x * 9 + Counter18
    total = total + x * 10 + Counter18
    total = total + x * 11 + Counter18
End Sub
