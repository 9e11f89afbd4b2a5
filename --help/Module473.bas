Attribute VB_Name = "Module473"
Option Explicit
Declare Function GetTick473& Lib "kernel32" ()
Global Counter473 As Long
Global Const LIMIT473 = 100 ' upper bound
Private Sub SubTotal473_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem350_23(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call PrintLine401_28(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call PrintLine128_37(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Load473_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine340_5(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Load383_19(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Address63_11(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub LoadAll473_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext490_13(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Print224_24(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call AddItem118_3(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub Print473_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address318_20(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Load326_16(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Find387_19(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function PrintLine473_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal461_36(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Print365_3(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Print299_21(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub Find473_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total4_12(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call LoadAll440_11(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Add44_16(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub FindNext473_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address394_4(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Print223_13(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call PrintLine435_18(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Add473_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext389_30(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Load145_5(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call AddItem107_14(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub AddItem473_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine451_26(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Total231_25(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call LoadAll483_28(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub Address473_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext83_12(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call FindNext52_7(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Print343_1(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Sub473_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem44_29(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call SubTotal240_17(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call SubTotal361_28(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub Total473_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem499_18(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Print54_26(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Add230_34(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub SubTotal473_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find100_18(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Find47_11(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Address204_14(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Load473_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine270_3(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Total97_39(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Total159_1(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub LoadAll473_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address375_35(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Sub35_16(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call LoadAll79_24(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub Print473_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load147_3(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call AddItem478_39(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call AddItem180_13(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function PrintLine473_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal421_16(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call FindNext333_14(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Print288_8(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub Find473_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem152_5(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call SubTotal272_9(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Print156_20(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub FindNext473_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total51_37(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Print239_33(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call SubTotal194_3(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Add473_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add227_25(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Add97_35(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Total138_34(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub AddItem473_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find187_39(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Print278_30(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Address150_20(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub Address473_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address108_26(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Add273_15(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Total174_10(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Sub473_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine122_7(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Load472_26(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call AddItem295_30(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub Total473_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal423_14(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call AddItem98_11(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Sub445_38(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub SubTotal473_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load342_0(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call SubTotal274_19(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Find234_16(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Load473_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub308_19(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Address279_11(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Find189_25(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub LoadAll473_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print391_37(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call FindNext367_16(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call LoadAll139_36(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub Print473_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add457_23(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Address289_1(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Sub35_4(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function PrintLine473_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext333_14(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call FindNext57_2(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call SubTotal247_34(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub Find473_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add22_2(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Total382_18(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Find454_24(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub FindNext473_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub468_27(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Address192_14(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Add98_34(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Add473_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal436_13(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call AddItem446_23(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call FindNext369_2(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub AddItem473_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print426_2(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call PrintLine193_32(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Add254_10(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub Address473_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal450_23(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call FindNext114_29(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Load293_37(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Sub473_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print49_19(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call AddItem409_24(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Sub162_21(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub Total473_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address386_36(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call LoadAll259_0(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Address123_23(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub SubTotal473_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print153_11(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Print164_0(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Find36_22(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Public Function Load473_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total482_14(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Sub66_9(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Find35_35(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Function
Sub LoadAll473_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find454_24(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call Add262_2(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call FindNext248_39(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
Private Sub Print473_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load456_6(i) ' calls another
    total = total + x * 1 + Counter473
    total = total + x * 2 + Counter473
    total = total + x * 3 + Counter473
    Call FindNext256_31(i) ' calls another
    total = total + x * 5 + Counter473
    total = total + x * 6 + Counter473
    total = total + x * 7 + Counter473
    Call Print319_1(i) ' calls another
    total = total + x * 9 + Counter473
    total = total + x * 10 + Counter473
    total = total + x * 11 + Counter473
End Sub
