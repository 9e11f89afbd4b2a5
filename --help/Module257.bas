Attribute VB_Name = "Module257"
Option Explicit
Declare Function GetTick257& Lib "kernel32" ()
Global Counter257 As Long
Global Const LIMIT257 = 100 ' upper bound
Private Sub SubTotal257_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print288_32(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Find457_21(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call AddItem300_37(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Load257_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll223_36(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call PrintLine155_10(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Total70_6(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub LoadAll257_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine444_33(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call SubTotal296_33(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Total12_16(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub Print257_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find179_23(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Address499_7(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Print474_2(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function PrintLine257_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem291_34(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Add382_2(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call LoadAll379_0(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub Find257_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal254_27(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Total344_8(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Find497_17(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub FindNext257_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext273_26(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call AddItem201_16(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Print172_4(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Add257_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll222_37(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Print4_4(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call AddItem28_33(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub AddItem257_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address182_36(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call PrintLine477_24(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Total209_23(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub Address257_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine182_7(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call LoadAll418_9(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Address137_21(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Sub257_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find242_8(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call FindNext0_35(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Total9_7(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub Total257_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub394_17(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call PrintLine225_0(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call AddItem109_24(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub SubTotal257_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine54_27(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call PrintLine23_34(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call SubTotal91_10(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Load257_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext463_4(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Sub21_18(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Add230_22(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub LoadAll257_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add322_14(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Total195_13(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call SubTotal479_30(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub Print257_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add227_25(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call FindNext479_36(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call LoadAll369_10(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function PrintLine257_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem408_1(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Address407_15(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Print467_33(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub Find257_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add415_17(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call SubTotal185_36(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call PrintLine89_4(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub FindNext257_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add432_24(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call PrintLine334_11(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Load207_39(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Add257_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add480_36(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Find69_1(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Total288_16(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub AddItem257_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address146_36(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call PrintLine402_27(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Sub468_27(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub Address257_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print189_11(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Sub296_19(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call PrintLine398_19(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Sub257_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal20_33(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Total286_6(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Total60_28(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub Total257_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll167_20(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call LoadAll140_23(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Find454_0(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub SubTotal257_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add47_13(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Load442_20(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Address352_34(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Load257_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find88_30(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Load103_35(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Load122_4(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub LoadAll257_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal137_36(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Address473_9(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call AddItem457_0(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub Print257_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll167_8(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Print159_17(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Print293_15(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function PrintLine257_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal363_38(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Load0_30(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Load10_32(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub Find257_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem440_5(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call AddItem27_34(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call LoadAll376_3(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub FindNext257_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal408_17(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Load100_38(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call LoadAll12_19(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Add257_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal421_28(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Print315_29(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call PrintLine95_10(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub AddItem257_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem262_15(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Address71_27(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call FindNext176_15(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub Address257_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext44_15(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Load296_34(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call SubTotal122_3(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Sub257_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find461_29(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Find348_10(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call SubTotal279_2(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub Total257_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext483_8(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Find110_20(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Address144_2(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub SubTotal257_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal100_25(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Add366_18(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call LoadAll4_27(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Public Function Load257_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll225_34(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Total239_5(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Total391_21(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Function
Sub LoadAll257_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add27_33(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call Add454_26(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call FindNext418_37(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
Private Sub Print257_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add67_5(i) ' calls another
    total = total + x * 1 + Counter257
    total = total + x * 2 + Counter257
    total = total + x * 3 + Counter257
    Call PrintLine145_20(i) ' calls another
    total = total + x * 5 + Counter257
    total = total + x * 6 + Counter257
    total = total + x * 7 + Counter257
    Call Print2_30(i) ' calls another
    total = total + x * 9 + Counter257
    total = total + x * 10 + Counter257
    total = total + x * 11 + Counter257
End Sub
