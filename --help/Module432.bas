Attribute VB_Name = "Module432"
Option Explicit
Declare Function GetTick432& Lib "kernel32" ()
Global Counter432 As Long
Global Const LIMIT432 = 100 ' upper bound
Private Sub Add432_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load354_36(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Sub182_13(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call PrintLine53_16(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function AddItem432_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add57_3(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call LoadAll248_11(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call PrintLine110_19(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub Address432_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address433_25(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Sub232_35(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Print224_36(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Sub432_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine436_5(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Print70_22(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call SubTotal382_31(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function Total432_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext45_26(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call FindNext248_3(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call FindNext479_36(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub SubTotal432_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address66_8(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Address247_31(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Total41_35(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Load432_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll333_22(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Address95_39(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call PrintLine474_3(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function LoadAll432_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub26_13(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Total288_28(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Find331_39(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub Print432_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total109_15(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Address353_21(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Find33_25(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub PrintLine432_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem61_36(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Address337_25(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call AddItem374_35(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function Find432_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine363_30(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call PrintLine184_29(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Add495_21(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub FindNext432_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub206_13(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call FindNext160_7(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Total154_18(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Add432_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal215_6(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Print334_34(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call AddItem142_15(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function AddItem432_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add201_39(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Sub61_38(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Print284_12(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub Address432_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub133_38(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call LoadAll304_27(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Sub89_10(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Sub432_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem438_19(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call LoadAll186_25(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Address66_8(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function Total432_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add212_28(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Address222_20(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Add312_0(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub SubTotal432_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal218_15(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Sub421_26(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call SubTotal153_20(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Load432_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext205_22(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call LoadAll312_19(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Total144_4(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function LoadAll432_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print235_37(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call AddItem336_25(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call FindNext73_22(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub Print432_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print421_7(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call SubTotal469_4(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Find287_23(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub PrintLine432_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext225_14(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Total188_32(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call PrintLine411_6(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function Find432_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address128_18(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Find139_3(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Address228_14(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub FindNext432_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add460_8(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Print461_27(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Load293_1(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Add432_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem393_16(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call FindNext401_6(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call FindNext291_32(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function AddItem432_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address245_33(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call LoadAll17_14(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call LoadAll376_15(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub Address432_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub449_22(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call AddItem453_4(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Load346_32(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Sub432_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub215_4(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Address23_15(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Address444_14(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function Total432_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine211_26(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Find320_26(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Find68_26(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub SubTotal432_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total351_37(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Print36_20(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call FindNext366_5(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Load432_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add262_26(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call AddItem114_31(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Print111_17(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function LoadAll432_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print452_24(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Total418_6(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Find424_30(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub Print432_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext283_16(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Address1_1(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Add495_21(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub PrintLine432_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find319_3(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call SubTotal38_15(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Load456_6(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function Find432_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine436_29(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Find215_23(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call LoadAll48_7(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub FindNext432_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine18_15(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call FindNext246_29(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call PrintLine325_8(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Add432_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal492_17(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call AddItem472_9(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call LoadAll102_37(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Public Function AddItem432_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address60_14(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Print364_16(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call AddItem181_36(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Function
Sub Address432_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine198_27(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call Find308_2(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call SubTotal421_28(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
Private Sub Sub432_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find202_0(i) ' calls another
    total = total + x * 1 + Counter432
    total = total + x * 2 + Counter432
    total = total + x * 3 + Counter432
    Call PrintLine330_3(i) ' calls another
    total = total + x * 5 + Counter432
    total = total + x * 6 + Counter432
    total = total + x * 7 + Counter432
    Call Add188_4(i) ' calls another
    total = total + x * 9 + Counter432
    total = total + x * 10 + Counter432
    total = total + x * 11 + Counter432
End Sub
