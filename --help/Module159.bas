Attribute VB_Name = "Module159"
Option Explicit
Declare Function GetTick159& Lib "kernel32" ()
Global Counter159 As Long
Global Const LIMIT159 = 100 ' upper bound
Private Sub Sub159_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub241_26(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Sub442_29(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call AddItem268_9(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function Total159_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load311_19(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Total194_2(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Add230_10(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub SubTotal159_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub391_8(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call PrintLine476_1(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call FindNext83_0(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Load159_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address96_14(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Find404_14(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Address216_38(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function LoadAll159_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find188_38(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call PrintLine15_18(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call FindNext383_24(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub Print159_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add222_6(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call LoadAll482_17(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call AddItem131_38(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub PrintLine159_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add21_27(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Find321_25(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Find101_29(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function Find159_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total24_4(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Add58_2(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call AddItem235_18(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub FindNext159_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext125_18(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call SubTotal446_27(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Total171_1(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Add159_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address471_11(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Load26_16(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call SubTotal175_10(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function AddItem159_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total220_24(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call AddItem88_33(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Total221_35(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub Address159_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem67_30(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call AddItem262_3(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Print407_21(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Sub159_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll396_7(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call LoadAll498_37(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call LoadAll497_14(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function Total159_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add208_20(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Add85_23(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call SubTotal312_17(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub SubTotal159_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub2_37(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call LoadAll106_9(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Print391_1(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Load159_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total390_10(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Address324_14(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call LoadAll179_8(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function LoadAll159_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem104_17(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call LoadAll172_27(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Print307_1(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub Print159_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total148_12(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Find364_30(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call PrintLine441_12(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub PrintLine159_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll322_21(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Find407_35(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Add333_15(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function Find159_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load356_22(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call FindNext286_37(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call LoadAll372_7(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub FindNext159_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add206_34(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Address333_17(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Print294_14(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Add159_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total300_4(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Find295_3(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Address167_15(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function AddItem159_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem230_35(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call SubTotal291_38(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Total390_10(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub Address159_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add135_21(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call LoadAll185_38(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Sub232_35(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Sub159_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find322_24(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Find345_13(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call SubTotal469_16(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function Total159_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub139_20(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Address177_29(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call PrintLine102_15(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub SubTotal159_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub272_31(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Address474_8(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call FindNext96_23(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Load159_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load167_31(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Print447_29(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call PrintLine443_34(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function LoadAll159_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub367_32(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call AddItem288_25(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Address206_0(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub Print159_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub121_2(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call SubTotal134_39(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Print408_32(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub PrintLine159_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext92_15(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call SubTotal197_24(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call FindNext194_21(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function Find159_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print192_32(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call PrintLine438_15(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Print372_8(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub FindNext159_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub253_14(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Add146_34(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Sub256_35(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Add159_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext489_26(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call AddItem23_38(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call AddItem223_18(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function AddItem159_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print87_17(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call AddItem185_8(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Find479_35(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub Address159_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address383_39(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Add471_9(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Load425_1(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Sub159_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem179_38(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Find45_37(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Add289_23(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Public Function Total159_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal395_30(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Total383_17(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Find349_33(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Function
Sub SubTotal159_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add265_35(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Load350_28(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call Sub383_28(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
Private Sub Load159_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext252_11(i) ' calls another
    total = total + x * 1 + Counter159
    total = total + x * 2 + Counter159
    total = total + x * 3 + Counter159
    Call Print43_1(i) ' calls another
    total = total + x * 5 + Counter159
    total = total + x * 6 + Counter159
    total = total + x * 7 + Counter159
    Call LoadAll483_4(i) ' calls another
    total = total + x * 9 + Counter159
    total = total + x * 10 + Counter159
    total = total + x * 11 + Counter159
End Sub
