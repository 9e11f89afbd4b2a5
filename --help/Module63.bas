Attribute VB_Name = "Module63"
Option Explicit
Declare Function GetTick63& Lib "kernel32" ()
Global Counter63 As Long
Global Const LIMIT63 = 100 ' upper bound
Private Sub Sub63_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address61_25(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call FindNext476_39(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call PrintLine184_17(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function Total63_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext275_12(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call SubTotal159_14(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call SubTotal219_26(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub SubTotal63_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine14_31(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call PrintLine306_27(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Total441_7(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Load63_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load155_31(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call PrintLine61_32(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call AddItem199_6(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function LoadAll63_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add346_2(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Address456_2(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call AddItem316_21(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub Print63_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext191_0(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call FindNext64_19(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call PrintLine57_24(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub PrintLine63_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find340_30(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call SubTotal130_19(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Print296_36(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function Find63_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add140_4(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Add217_23(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Load484_26(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub FindNext63_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address349_13(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Load232_26(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Load13_29(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Add63_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print446_18(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Find244_30(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call AddItem306_19(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function AddItem63_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add255_33(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Sub459_36(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call LoadAll395_8(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub Address63_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll11_32(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Address198_20(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call FindNext254_21(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Sub63_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext322_25(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Address327_11(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Find188_38(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function Total63_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll37_18(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Add494_34(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Total485_35(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub SubTotal63_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem202_27(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call SubTotal365_12(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Load179_19(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Load63_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub96_15(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Print347_33(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Sub7_8(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function LoadAll63_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem456_1(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Load9_33(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Add227_1(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub Print63_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load378_12(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call FindNext19_16(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call SubTotal147_2(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub PrintLine63_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal450_35(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Add399_21(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call SubTotal183_38(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function Find63_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal203_18(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Add442_2(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Address238_4(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub FindNext63_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub85_26(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call FindNext240_23(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Add219_21(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Add63_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal41_12(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Address120_2(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Total112_24(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function AddItem63_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll186_25(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Sub363_36(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Find231_19(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub Address63_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext143_12(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call PrintLine225_0(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call LoadAll469_18(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Sub63_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext38_9(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call LoadAll45_22(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Load347_7(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function Total63_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find43_15(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Address439_19(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call PrintLine245_28(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub SubTotal63_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load481_29(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Print382_34(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call AddItem95_38(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Load63_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine384_21(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Load465_9(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call LoadAll186_1(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function LoadAll63_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal135_14(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Sub37_38(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Load336_30(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub Print63_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address421_25(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Sub381_18(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Add309_15(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub PrintLine63_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal159_14(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Load479_31(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Sub347_28(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function Find63_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll331_36(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call FindNext195_20(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Sub306_21(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub FindNext63_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext441_26(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call PrintLine213_24(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call LoadAll262_9(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Add63_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll103_36(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call LoadAll281_2(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Total2_26(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function AddItem63_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print43_1(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Find264_10(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call SubTotal38_27(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub Address63_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find405_1(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call SubTotal237_8(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Print251_33(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Sub63_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total157_27(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call PrintLine90_27(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call LoadAll5_26(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Public Function Total63_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine124_5(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call LoadAll235_36(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call SubTotal64_1(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Function
Sub SubTotal63_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal166_19(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Total409_3(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Add358_2(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
Private Sub Load63_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal486_11(i) ' calls another
    total = total + x * 1 + Counter63
    total = total + x * 2 + Counter63
    total = total + x * 3 + Counter63
    Call Total47_5(i) ' calls another
    total = total + x * 5 + Counter63
    total = total + x * 6 + Counter63
    total = total + x * 7 + Counter63
    Call Total355_9(i) ' calls another
    total = total + x * 9 + Counter63
    total = total + x * 10 + Counter63
    total = total + x * 11 + Counter63
End Sub
