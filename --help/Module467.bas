Attribute VB_Name = "Module467"
Option Explicit
Declare Function GetTick467& Lib "kernel32" ()
Global Counter467 As Long
Global Const LIMIT467 = 100 ' upper bound
Private Sub FindNext467_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine94_11(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Find162_16(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call AddItem301_0(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Add467_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll337_30(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call FindNext335_12(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Add499_29(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub AddItem467_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add418_2(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Find261_13(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call FindNext133_10(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub Address467_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print111_5(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Print279_29(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Sub154_29(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Sub467_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total414_10(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Total319_33(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Add389_7(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub Total467_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub216_15(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call SubTotal65_12(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Find107_11(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub SubTotal467_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add261_3(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Add491_1(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Add380_28(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Load467_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll471_4(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call SubTotal237_20(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call AddItem350_11(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub LoadAll467_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total88_0(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call FindNext67_16(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Find296_26(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub Print467_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem195_34(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call LoadAll78_13(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call AddItem106_39(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function PrintLine467_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load429_9(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Address149_21(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Add428_16(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub Find467_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext218_33(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Print459_29(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call PrintLine431_22(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub FindNext467_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem253_36(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Print138_2(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call AddItem320_17(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Add467_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address205_37(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call AddItem73_12(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Add2_22(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub AddItem467_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add347_13(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call FindNext468_35(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Address141_17(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub Address467_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine99_18(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Print159_5(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Load272_10(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Sub467_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find253_9(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call AddItem322_15(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call LoadAll466_9(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub Total467_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub446_25(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call LoadAll2_17(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Load19_23(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub SubTotal467_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total263_29(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Address438_32(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call LoadAll396_19(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Load467_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal233_12(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call PrintLine313_8(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Total194_38(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub LoadAll467_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem3_10(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Find82_36(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Find54_4(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub Print467_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add340_20(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Find199_27(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Add303_33(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function PrintLine467_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal143_6(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call PrintLine194_19(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Print90_26(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub Find467_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print456_8(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Find379_3(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call PrintLine376_17(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub FindNext467_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine85_20(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Load471_15(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call LoadAll1_18(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Add467_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find416_26(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Find273_13(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Load295_35(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub AddItem467_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address382_4(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call LoadAll82_21(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call FindNext340_31(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub Address467_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext285_14(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call LoadAll160_3(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call LoadAll462_13(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Sub467_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine300_33(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Load438_0(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Sub243_24(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub Total467_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll316_27(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call PrintLine412_29(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Print402_38(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub SubTotal467_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal370_7(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Total4_0(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call LoadAll77_26(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Load467_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine3_6(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Add372_24(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Add337_35(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub LoadAll467_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext405_2(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call LoadAll36_19(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Print37_19(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub Print467_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find407_23(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call LoadAll266_29(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Add290_34(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function PrintLine467_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub208_23(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call LoadAll146_17(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Print458_18(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub Find467_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext246_17(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call FindNext383_24(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Find334_0(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub FindNext467_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal275_18(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Add185_31(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Load455_19(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Public Function Add467_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find296_38(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call PrintLine15_30(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Load186_0(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Function
Sub AddItem467_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find79_27(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call Print460_4(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Load209_1(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
Private Sub Address467_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print172_28(i) ' calls another
    total = total + x * 1 + Counter467
    total = total + x * 2 + Counter467
    total = total + x * 3 + Counter467
    Call FindNext138_5(i) ' calls another
    total = total + x * 5 + Counter467
    total = total + x * 6 + Counter467
    total = total + x * 7 + Counter467
    Call Total407_5(i) ' calls another
    total = total + x * 9 + Counter467
    total = total + x * 10 + Counter467
    total = total + x * 11 + Counter467
End Sub
