Attribute VB_Name = "Module377"
Option Explicit
Declare Function GetTick377& Lib "kernel32" ()
Global Counter377 As Long
Global Const LIMIT377 = 100 ' upper bound
Private Sub SubTotal377_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem185_32(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call FindNext362_33(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call FindNext412_7(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Load377_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address431_27(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Load188_22(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call AddItem290_35(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub LoadAll377_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine179_22(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call PrintLine394_11(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call SubTotal4_13(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub Print377_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal216_5(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call AddItem319_30(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Add365_7(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function PrintLine377_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll283_12(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call FindNext389_30(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Print202_10(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub Find377_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total39_37(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Total194_38(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Address368_18(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub FindNext377_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem189_4(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call PrintLine186_3(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Add467_13(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Add377_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load308_22(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Total90_22(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Print2_30(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub AddItem377_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print366_2(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call AddItem339_22(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Load317_37(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub Address377_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find254_8(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Load349_5(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Add160_8(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Sub377_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub285_6(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Address14_24(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call LoadAll269_14(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub Total377_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load459_27(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Load391_35(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Load477_33(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub SubTotal377_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address67_19(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call FindNext156_35(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Sub342_9(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Load377_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add117_39(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call SubTotal193_28(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Sub109_26(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub LoadAll377_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal284_9(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Total146_14(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Print82_10(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub Print377_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext8_15(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Address208_10(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Find275_11(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function PrintLine377_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print484_28(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call SubTotal376_13(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Total404_20(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub Find377_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find0_22(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Load317_13(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call AddItem298_39(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub FindNext377_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load382_32(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Print195_29(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call SubTotal5_0(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Add377_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find33_13(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Total54_34(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Sub111_0(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub AddItem377_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print426_26(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Address497_33(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call SubTotal373_28(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub Address377_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal269_36(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Print153_11(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Load244_38(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Sub377_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll486_13(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Total169_27(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call AddItem266_35(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub Total377_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll190_21(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call PrintLine147_30(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call FindNext354_5(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub SubTotal377_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem193_12(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Load249_33(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Find92_2(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Load377_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address338_36(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call SubTotal170_39(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Find21_25(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub LoadAll377_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem236_17(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Total1_3(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call SubTotal415_22(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub Print377_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add229_23(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Load320_22(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call LoadAll470_17(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function PrintLine377_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll286_33(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Address489_29(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call SubTotal171_26(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub Find377_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem246_7(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Load60_30(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call FindNext224_15(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub FindNext377_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal103_34(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call FindNext448_7(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call FindNext196_31(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Add377_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine212_37(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Total113_35(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Find259_27(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub AddItem377_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub418_5(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call FindNext125_30(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call PrintLine109_32(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub Address377_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find165_37(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Address49_25(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call FindNext461_18(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Sub377_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext257_18(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Add121_35(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Find165_1(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub Total377_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load199_11(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Load383_19(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Sub94_29(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub SubTotal377_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find61_9(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Print86_18(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call AddItem490_15(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Public Function Load377_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll389_2(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call SubTotal9_20(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call AddItem29_20(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Function
Sub LoadAll377_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal397_16(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call Load112_38(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call PrintLine83_10(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
Private Sub Print377_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem430_3(i) ' calls another
    total = total + x * 1 + Counter377
    total = total + x * 2 + Counter377
    total = total + x * 3 + Counter377
    Call LoadAll281_2(i) ' calls another
    total = total + x * 5 + Counter377
    total = total + x * 6 + Counter377
    total = total + x * 7 + Counter377
    Call Total369_7(i) ' calls another
    total = total + x * 9 + Counter377
    total = total + x * 10 + Counter377
    total = total + x * 11 + Counter377
End Sub
