Attribute VB_Name = "Module197"
Option Explicit
Declare Function GetTick197& Lib "kernel32" ()
Global Counter197 As Long
Global Const LIMIT197 = 100 ' upper bound
Private Sub SubTotal197_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine454_11(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call AddItem207_22(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call LoadAll218_29(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Load197_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find156_34(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call PrintLine389_28(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Print66_14(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub LoadAll197_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add51_9(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call PrintLine174_27(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Add493_23(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub Print197_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add294_18(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Print268_28(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call SubTotal158_39(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function PrintLine197_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find318_16(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call AddItem26_23(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Load411_27(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub Find197_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find91_3(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Find383_11(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call AddItem457_36(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub FindNext197_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll374_17(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call PrintLine121_8(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call SubTotal465_20(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Add197_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add477_27(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call LoadAll369_34(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Print127_25(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub AddItem197_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find270_16(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Add333_3(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call FindNext257_6(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub Address197_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine130_11(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call SubTotal402_11(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Sub423_24(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Sub197_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find261_25(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call FindNext205_22(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Print21_11(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub Total197_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print2_30(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Find114_4(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Find462_28(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub SubTotal197_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load65_37(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Load156_18(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Load131_19(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Load197_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load390_36(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Total321_19(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call PrintLine333_24(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub LoadAll197_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total326_14(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Sub285_6(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Sub295_8(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub Print197_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine366_15(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Add465_39(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Total54_34(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function PrintLine197_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal107_30(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Total107_5(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Total237_19(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub Find197_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext61_34(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Load151_23(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call PrintLine243_30(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub FindNext197_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load172_26(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Print82_10(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Add336_24(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Add197_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine464_13(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Total293_11(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call PrintLine51_6(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub AddItem197_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find69_1(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call SubTotal398_27(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Print417_35(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub Address197_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext323_24(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call FindNext234_5(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Find221_17(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Sub197_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub260_19(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call LoadAll367_12(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Load147_15(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub Total197_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext200_15(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call SubTotal416_9(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Load264_18(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub SubTotal197_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub112_23(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call AddItem333_4(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call AddItem469_0(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Load197_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext302_9(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call PrintLine91_26(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Print287_21(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub LoadAll197_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine324_33(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Sub302_25(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call AddItem339_22(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub Print197_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem10_3(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Sub261_30(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Add33_39(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function PrintLine197_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub193_14(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Print252_8(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Total306_34(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub Find197_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub291_12(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Sub327_12(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call FindNext158_9(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub FindNext197_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem385_36(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call AddItem450_19(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Address59_27(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Add197_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext178_13(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call PrintLine340_17(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Total118_30(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub AddItem197_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address90_8(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Print123_5(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Address367_7(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub Address197_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total379_33(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call AddItem219_34(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Sub61_38(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Sub197_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load475_11(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call AddItem374_35(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Add412_20(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub Total197_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine386_31(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Sub355_8(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Total144_4(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub SubTotal197_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll437_14(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Total398_2(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Sub430_5(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Public Function Load197_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal125_36(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call PrintLine42_27(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Add357_3(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Function
Sub LoadAll197_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total466_30(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Find53_5(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call Load13_29(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
Private Sub Print197_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address228_38(i) ' calls another
    total = total + x * 1 + Counter197
    total = total + x * 2 + Counter197
    total = total + x * 3 + Counter197
    Call Load444_18(i) ' calls another
    total = total + x * 5 + Counter197
    total = total + x * 6 + Counter197
    total = total + x * 7 + Counter197
    Call PrintLine88_5(i) ' calls another
    total = total + x * 9 + Counter197
    total = total + x * 10 + Counter197
    total = total + x * 11 + Counter197
End Sub
