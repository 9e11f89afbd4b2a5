Attribute VB_Name = "Module78"
Option Explicit
Declare Function GetTick78& Lib "kernel32" ()
Global Counter78 As Long
Global Const LIMIT78 = 100 ' upper bound
Private Sub Load78_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print423_29(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Add468_12(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call AddItem253_24(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function LoadAll78_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add124_32(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Print205_19(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call PrintLine227_10(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub Print78_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine499_26(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call AddItem11_38(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Sub52_35(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub PrintLine78_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub24_15(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Address467_15(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call SubTotal111_26(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function Find78_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load98_16(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Load288_18(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Find499_15(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub FindNext78_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total174_10(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Load26_28(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Load484_26(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub Add78_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine339_6(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Find129_25(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Find100_18(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function AddItem78_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total256_36(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Sub451_8(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Total387_25(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub Address78_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load483_27(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call PrintLine102_27(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Total50_26(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub Sub78_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll41_14(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call AddItem92_17(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Add353_19(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function Total78_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal194_3(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Find307_39(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call PrintLine382_35(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub SubTotal78_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load233_25(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Find103_15(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Total482_14(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub Load78_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address454_4(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Print224_0(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call PrintLine468_33(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function LoadAll78_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print141_11(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Add265_11(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call LoadAll385_30(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub Print78_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem233_8(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Find134_20(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Address99_23(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub PrintLine78_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine431_10(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call SubTotal328_37(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call FindNext97_10(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function Find78_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total117_7(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call PrintLine76_17(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Sub353_22(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub FindNext78_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext299_24(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call PrintLine73_32(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call FindNext222_5(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub Add78_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext460_19(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call SubTotal124_13(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call LoadAll86_17(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function AddItem78_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext299_0(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Sub474_9(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call PrintLine330_27(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub Address78_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext130_1(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Print67_25(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call LoadAll336_19(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub Sub78_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add381_15(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Add101_19(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call SubTotal313_16(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function Total78_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine354_15(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call PrintLine317_16(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call SubTotal304_1(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub SubTotal78_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load161_37(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call SubTotal21_32(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call SubTotal344_9(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub Load78_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal267_14(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call FindNext497_6(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Print155_21(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function LoadAll78_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal448_37(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Load422_28(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call FindNext370_25(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub Print78_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem255_22(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call FindNext98_21(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call AddItem349_0(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub PrintLine78_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine336_21(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call FindNext482_9(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Address194_0(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function Find78_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub194_13(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call LoadAll189_10(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call PrintLine427_26(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub FindNext78_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total170_14(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Add412_32(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Find318_28(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub Add78_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print252_20(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Address144_14(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call PrintLine491_10(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function AddItem78_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print486_14(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Print398_30(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call LoadAll292_27(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub Address78_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find333_13(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Find156_22(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Print326_30(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub Sub78_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load177_9(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call LoadAll364_3(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call AddItem208_21(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function Total78_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll351_28(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Sub338_13(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Add137_19(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub SubTotal78_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub132_15(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call PrintLine57_36(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Find340_18(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub Load78_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub476_31(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Add366_6(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call AddItem263_14(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Public Function LoadAll78_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load185_37(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call FindNext496_19(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call Add58_2(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Function
Sub Print78_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total407_5(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Find463_3(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call FindNext167_12(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
Private Sub PrintLine78_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine187_14(i) ' calls another
    total = total + x * 1 + Counter78
    total = total + x * 2 + Counter78
    total = total + x * 3 + Counter78
    Call Address77_21(i) ' calls another
    total = total + x * 5 + Counter78
    total = total + x * 6 + Counter78
    total = total + x * 7 + Counter78
    Call SubTotal141_8(i) ' calls another
    total = total + x * 9 + Counter78
    total = total + x * 10 + Counter78
    total = total + x * 11 + Counter78
End Sub
