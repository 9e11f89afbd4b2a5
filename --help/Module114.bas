Attribute VB_Name = "Module114"
Option Explicit
Declare Function GetTick114& Lib "kernel32" ()
Global Counter114 As Long
Global Const LIMIT114 = 100 ' upper bound
Private Sub Load114_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub190_29(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call PrintLine390_39(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Sub146_37(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function LoadAll114_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine438_27(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Add261_27(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Address439_7(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub Print114_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine321_24(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Load36_18(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Total75_1(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub PrintLine114_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll234_1(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call FindNext191_24(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call PrintLine156_33(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function Find114_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find9_1(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Load296_34(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Load433_29(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub FindNext114_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add332_4(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Address311_3(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Load35_19(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub Add114_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print403_13(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Sub201_30(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Add236_4(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function AddItem114_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll364_27(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Add30_18(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Sub498_21(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub Address114_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext94_25(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Total351_25(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Print473_27(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub Sub114_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine84_21(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call SubTotal388_13(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Load236_10(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function Total114_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print360_8(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call LoadAll26_29(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Add235_29(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub SubTotal114_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal249_20(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call LoadAll362_29(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Find234_16(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub Load114_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add70_26(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Load401_13(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Load306_24(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function LoadAll114_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address340_22(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call FindNext447_20(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Address221_9(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub Print114_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address398_24(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call FindNext254_33(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call PrintLine11_10(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub PrintLine114_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print333_35(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Find494_20(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Add47_25(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function Find114_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find263_23(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call SubTotal92_33(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call SubTotal499_22(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub FindNext114_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem36_1(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Find249_13(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Print301_7(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub Add114_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address162_8(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call AddItem236_29(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call AddItem228_13(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function AddItem114_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext466_37(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call PrintLine218_31(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Sub57_18(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub Address114_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem368_17(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Total181_3(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Total11_29(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub Sub114_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub400_35(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Add410_10(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Print214_10(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function Total114_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find1_21(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call LoadAll129_10(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call LoadAll343_36(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub SubTotal114_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load112_14(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Find278_20(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Add253_23(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub Load114_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load208_2(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Add275_37(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call FindNext241_10(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function LoadAll114_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print323_9(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call FindNext64_7(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Find92_26(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub Print114_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub39_24(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call AddItem311_26(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call AddItem478_3(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub PrintLine114_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load161_25(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call PrintLine416_1(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call LoadAll331_24(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function Find114_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total478_6(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call PrintLine413_16(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call SubTotal331_34(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub FindNext114_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find234_16(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call SubTotal100_13(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call PrintLine386_19(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub Add114_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load462_12(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call FindNext288_35(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call SubTotal382_19(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function AddItem114_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print327_17(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Sub232_11(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Load35_7(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub Address114_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add380_28(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Add454_14(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Address326_24(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub Sub114_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load381_21(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Sub281_34(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Address56_18(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function Total114_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find57_25(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Add404_16(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Total147_1(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub SubTotal114_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine480_9(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call SubTotal427_10(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Load60_6(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub Load114_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add134_10(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Print293_15(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call Add495_9(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Public Function LoadAll114_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print351_5(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call LoadAll161_2(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call AddItem294_19(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Function
Sub Print114_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address137_33(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call LoadAll397_6(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call PrintLine462_39(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
Private Sub PrintLine114_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find451_3(i) ' calls another
    total = total + x * 1 + Counter114
    total = total + x * 2 + Counter114
    total = total + x * 3 + Counter114
    Call Sub183_36(i) ' calls another
    total = total + x * 5 + Counter114
    total = total + x * 6 + Counter114
    total = total + x * 7 + Counter114
    Call SubTotal152_21(i) ' calls another
    total = total + x * 9 + Counter114
    total = total + x * 10 + Counter114
    total = total + x * 11 + Counter114
End Sub
