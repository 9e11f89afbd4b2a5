Attribute VB_Name = "Module378"
Option Explicit
Declare Function GetTick378& Lib "kernel32" ()
Global Counter378 As Long
Global Const LIMIT378 = 100 ' upper bound
Private Sub Load378_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub470_13(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Find188_26(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Find213_1(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function LoadAll378_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print191_33(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call AddItem174_31(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Add81_39(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub Print378_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address306_20(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Print471_5(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Address246_32(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub PrintLine378_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print435_5(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Find491_23(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Sub385_14(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function Find378_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total92_32(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call LoadAll42_25(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Add237_3(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub FindNext378_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add378_30(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call FindNext262_13(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call FindNext155_24(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub Add378_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll254_17(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call PrintLine279_18(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call FindNext24_35(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function AddItem378_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print468_8(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call SubTotal9_20(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call AddItem238_27(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub Address378_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address430_28(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Load424_2(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call LoadAll40_39(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub Sub378_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine416_37(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call LoadAll52_15(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Address49_25(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function Total378_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total438_10(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Find102_16(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call PrintLine191_10(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub SubTotal378_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add291_33(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call AddItem363_22(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Load388_2(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub Load378_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine284_1(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Total260_8(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Sub45_18(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function LoadAll378_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address403_31(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call LoadAll124_27(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Print202_34(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub Print378_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load491_31(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call SubTotal179_30(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Find405_1(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub PrintLine378_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address211_31(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Print305_3(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Find324_22(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function Find378_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add170_10(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call SubTotal425_0(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call AddItem80_5(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub FindNext378_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address207_23(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Add194_22(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Total320_20(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub Add378_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal39_38(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Find98_20(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Find274_0(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function AddItem378_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine233_4(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Sub157_38(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Find153_25(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub Address378_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal136_25(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call SubTotal382_19(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Print426_26(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub Sub378_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine446_7(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Address102_8(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call LoadAll154_21(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function Total378_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext317_18(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Find75_7(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Total269_35(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub SubTotal378_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal49_4(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Load481_29(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call LoadAll184_15(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub Load378_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load94_32(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call LoadAll243_4(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Total245_11(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function LoadAll378_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal436_13(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call AddItem103_18(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Add408_36(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub Print378_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine103_14(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call SubTotal261_8(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Sub104_19(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub PrintLine378_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address318_32(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call LoadAll26_17(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call SubTotal155_30(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function Find378_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add82_2(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Add158_22(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Print213_35(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub FindNext378_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find274_12(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call SubTotal315_38(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Print149_27(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub Add378_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find441_25(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call AddItem114_7(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Find301_33(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function AddItem378_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll351_4(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Add68_4(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Load178_8(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub Address378_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext391_16(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Load463_23(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Sub255_12(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub Sub378_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total244_12(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Sub490_29(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Sub470_37(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function Total378_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext227_0(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call FindNext498_5(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call PrintLine212_1(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub SubTotal378_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find23_23(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Total159_25(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call SubTotal310_31(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub Load378_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem323_26(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call Print422_30(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Add227_1(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Public Function LoadAll378_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem387_10(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call LoadAll91_12(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call SubTotal159_26(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Function
Sub Print378_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add366_18(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call PrintLine389_16(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call Find52_30(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
Private Sub PrintLine378_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub341_10(i) ' calls another
    total = total + x * 1 + Counter378
    total = total + x * 2 + Counter378
    total = total + x * 3 + Counter378
    Call FindNext424_7(i) ' calls another
    total = total + x * 5 + Counter378
    total = total + x * 6 + Counter378
    total = total + x * 7 + Counter378
    Call AddItem187_6(i) ' calls another
    total = total + x * 9 + Counter378
    total = total + x * 10 + Counter378
    total = total + x * 11 + Counter378
End Sub
