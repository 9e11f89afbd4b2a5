Attribute VB_Name = "Module158"
Option Explicit
Declare Function GetTick158& Lib "kernel32" ()
Global Counter158 As Long
Global Const LIMIT158 = 100 ' upper bound
Private Sub Address158_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load479_19(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call SubTotal61_28(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Load98_4(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Sub158_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total26_2(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Print92_12(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call LoadAll499_24(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub Total158_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find294_16(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Add31_5(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Load7_23(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub SubTotal158_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print233_3(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call FindNext307_4(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Load171_3(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Load158_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext143_24(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call AddItem213_28(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call PrintLine231_18(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub LoadAll158_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find55_27(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Load483_27(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call SubTotal291_2(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub Print158_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine153_36(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Total319_21(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Total61_15(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function PrintLine158_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load190_32(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call FindNext145_22(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call AddItem150_31(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub Find158_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address446_0(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Load209_37(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Total254_38(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub FindNext158_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub488_7(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Print487_1(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call AddItem153_28(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Add158_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find273_13(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Add385_35(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Sub256_35(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub AddItem158_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine18_3(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Sub122_1(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Load322_32(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub Address158_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal427_10(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call FindNext201_14(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Find2_20(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Sub158_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load489_9(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call AddItem434_35(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Load499_35(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub Total158_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll221_38(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call PrintLine285_24(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Add178_38(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub SubTotal158_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total278_2(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call PrintLine67_26(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Sub149_10(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Load158_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add347_1(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Total245_23(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call LoadAll295_36(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub LoadAll158_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address249_5(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Print220_4(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call SubTotal480_17(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub Print158_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal439_22(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call AddItem486_31(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call FindNext42_5(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function PrintLine158_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext37_34(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call FindNext119_12(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Address49_1(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub Find158_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal227_30(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call AddItem168_1(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Load19_11(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub FindNext158_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext163_4(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call SubTotal301_16(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call FindNext118_25(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Add158_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll260_11(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call LoadAll454_9(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call SubTotal48_17(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub AddItem158_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add259_17(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call AddItem185_8(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Address282_8(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub Address158_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem174_7(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call FindNext235_4(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Print39_17(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Sub158_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem483_22(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call FindNext236_39(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Add307_29(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub Total158_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal435_14(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Find136_18(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call SubTotal394_31(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub SubTotal158_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll77_14(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call AddItem342_19(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Total208_24(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Load158_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine84_33(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Load394_8(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call LoadAll461_2(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub LoadAll158_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal397_4(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Sub139_8(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call SubTotal348_29(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub Print158_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll211_24(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Add123_33(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Address232_34(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function PrintLine158_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print128_12(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Total13_39(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call AddItem145_0(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub Find158_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem497_32(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Address313_37(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call LoadAll383_20(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub FindNext158_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem315_34(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call LoadAll458_29(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call AddItem12_37(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Add158_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load81_33(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call SubTotal298_31(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Address384_38(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub AddItem158_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address385_1(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call AddItem352_21(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Load315_3(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub Address158_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find179_35(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Sub287_4(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Address167_15(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Public Function Sub158_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total479_17(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call LoadAll15_28(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call Total171_1(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Function
Sub Total158_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address258_20(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call Address387_11(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call FindNext90_17(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
Private Sub SubTotal158_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address466_16(i) ' calls another
    total = total + x * 1 + Counter158
    total = total + x * 2 + Counter158
    total = total + x * 3 + Counter158
    Call AddItem83_2(i) ' calls another
    total = total + x * 5 + Counter158
    total = total + x * 6 + Counter158
    total = total + x * 7 + Counter158
    Call FindNext117_14(i) ' calls another
    total = total + x * 9 + Counter158
    total = total + x * 10 + Counter158
    total = total + x * 11 + Counter158
End Sub
