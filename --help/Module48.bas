Attribute VB_Name = "Module48"
Option Explicit
Declare Function GetTick48& Lib "kernel32" ()
Global Counter48 As Long
Global Const LIMIT48 = 100 ' upper bound
Private Sub Add48_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem251_2(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Find450_4(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Load196_14(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function AddItem48_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address371_27(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call AddItem352_9(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Print109_7(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub Address48_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add462_6(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Sub376_35(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call FindNext194_21(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Sub48_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find115_15(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call PrintLine315_30(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Address43_31(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function Total48_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print256_28(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Find406_24(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call SubTotal384_29(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub SubTotal48_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add131_13(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Find73_33(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Print401_3(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Load48_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total421_15(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call FindNext239_36(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Total347_5(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function LoadAll48_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address226_28(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call AddItem217_12(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Print259_13(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub Print48_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add345_15(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call SubTotal14_15(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call FindNext35_24(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub PrintLine48_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add150_6(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call PrintLine498_15(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call LoadAll298_33(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function Find48_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine246_15(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call PrintLine172_5(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Load286_20(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub FindNext48_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load405_9(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call LoadAll309_10(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call SubTotal259_10(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Add48_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll242_17(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call PrintLine89_28(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Total461_23(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function AddItem48_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub164_7(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call FindNext285_38(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Print0_20(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub Address48_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub269_10(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call LoadAll342_1(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call AddItem58_3(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Sub48_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add182_10(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Total473_35(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call FindNext155_12(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function Total48_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add72_0(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call SubTotal363_38(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Sub86_1(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub SubTotal48_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total279_25(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Find395_35(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Address77_9(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Load48_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find198_4(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Sub276_15(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Load261_33(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function LoadAll48_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine378_3(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Address131_27(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call AddItem38_11(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub Print48_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total403_9(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call PrintLine102_15(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Load141_9(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub PrintLine48_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total332_32(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call SubTotal38_15(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Sub310_5(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function Find48_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load96_18(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call AddItem155_26(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Total460_24(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub FindNext48_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem255_10(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Address205_13(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Total468_16(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Add48_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load333_33(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call SubTotal170_27(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Sub232_11(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function AddItem48_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext382_1(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Add11_37(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Find367_39(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub Address48_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find185_17(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Address263_15(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call FindNext274_25(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Sub48_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine491_34(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Address317_9(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Total491_17(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function Total48_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find42_4(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Sub470_37(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Find447_19(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub SubTotal48_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll98_17(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Print189_11(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Add314_10(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Load48_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address73_1(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call AddItem199_30(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call SubTotal85_16(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function LoadAll48_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add151_29(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Sub236_31(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Find499_27(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub Print48_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub347_28(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Total91_21(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Total250_30(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub PrintLine48_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total363_1(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call PrintLine373_20(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Address494_0(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function Find48_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll165_22(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Load430_8(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Total259_9(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub FindNext48_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add91_29(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call Load426_36(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call PrintLine284_25(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Add48_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine20_1(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call FindNext441_38(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Print261_23(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Public Function AddItem48_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total110_2(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call SubTotal329_12(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call Print311_33(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Function
Sub Address48_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal171_2(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call LoadAll379_24(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call PrintLine443_34(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
Private Sub Sub48_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add330_18(i) ' calls another
    total = total + x * 1 + Counter48
    total = total + x * 2 + Counter48
    total = total + x * 3 + Counter48
    Call AddItem236_29(i) ' calls another
    total = total + x * 5 + Counter48
    total = total + x * 6 + Counter48
    total = total + x * 7 + Counter48
    Call FindNext211_16(i) ' calls another
    total = total + x * 9 + Counter48
    total = total + x * 10 + Counter48
    total = total + x * 11 + Counter48
End Sub
