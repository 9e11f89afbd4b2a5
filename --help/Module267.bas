Attribute VB_Name = "Module267"
Option Explicit
Declare Function GetTick267& Lib "kernel32" ()
Global Counter267 As Long
Global Const LIMIT267 = 100 ' upper bound
Private Sub Sub267_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem277_0(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call FindNext71_24(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Find114_28(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function Total267_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print338_30(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call FindNext192_35(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call FindNext380_15(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub SubTotal267_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address331_7(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Add174_6(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Print86_6(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Load267_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find499_39(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Add426_18(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call PrintLine365_28(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function LoadAll267_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine198_15(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Add446_22(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Find2_32(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub Print267_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext320_3(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Load286_20(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call SubTotal119_30(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub PrintLine267_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem137_8(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Address352_10(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call SubTotal56_9(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function Find267_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total497_23(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Load288_30(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call LoadAll454_33(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub FindNext267_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem464_17(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Load473_1(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call PrintLine333_24(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Add267_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add257_7(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Print142_22(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call FindNext97_22(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function AddItem267_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address93_5(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Address310_4(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call LoadAll71_8(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub Address267_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add361_23(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call LoadAll305_14(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call AddItem230_35(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Sub267_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext309_2(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Load331_11(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Find289_33(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function Total267_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem203_26(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Total293_35(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call LoadAll239_8(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub SubTotal267_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub422_37(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Find450_16(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call LoadAll148_3(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Load267_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal382_7(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Total411_13(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Total237_7(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function LoadAll267_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll169_18(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Add169_23(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Total441_31(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub Print267_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine165_12(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call LoadAll235_12(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call PrintLine118_35(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub PrintLine267_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal69_8(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Total159_1(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Load279_3(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function Find267_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext254_33(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Print82_22(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call AddItem123_34(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub FindNext267_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine163_26(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Add229_35(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Total75_37(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Add267_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem297_28(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call LoadAll399_16(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Add18_6(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function AddItem267_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load465_33(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Find59_35(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call LoadAll257_38(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub Address267_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address458_12(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call LoadAll422_29(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Address52_10(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Sub267_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add47_1(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Total394_30(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Find488_2(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function Total267_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print26_18(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Address355_31(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call PrintLine374_19(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub SubTotal267_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address404_18(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call AddItem426_19(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Add399_21(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Load267_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub7_20(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call SubTotal48_29(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call FindNext51_32(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function LoadAll267_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find375_19(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call LoadAll332_35(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Find443_23(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub Print267_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address459_35(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call AddItem121_24(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call AddItem208_33(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub PrintLine267_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address479_27(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Add8_28(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call SubTotal151_10(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function Find267_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine399_30(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call LoadAll492_19(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call LoadAll210_13(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub FindNext267_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load363_15(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call LoadAll293_2(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Find334_12(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Add267_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load231_27(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call FindNext499_4(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Load200_10(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function AddItem267_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem442_27(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call PrintLine46_11(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call SubTotal359_30(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub Address267_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine423_18(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Total284_32(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Total114_10(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Sub267_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add269_31(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call FindNext70_13(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call LoadAll304_15(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Public Function Total267_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub36_27(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Find456_10(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Find474_28(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Function
Sub SubTotal267_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal224_21(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Print402_26(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Print93_11(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
Private Sub Load267_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load420_6(i) ' calls another
    total = total + x * 1 + Counter267
    total = total + x * 2 + Counter267
    total = total + x * 3 + Counter267
    Call Sub351_0(i) ' calls another
    total = total + x * 5 + Counter267
    total = total + x * 6 + Counter267
    total = total + x * 7 + Counter267
    Call Load486_36(i) ' calls another
    total = total + x * 9 + Counter267
    total = total + x * 10 + Counter267
    total = total + x * 11 + Counter267
End Sub
