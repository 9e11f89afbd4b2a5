Attribute VB_Name = "Module269"
Option Explicit
Declare Function GetTick269& Lib "kernel32" ()
Global Counter269 As Long
Global Const LIMIT269 = 100 ' upper bound
Private Sub SubTotal269_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print67_25(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Load192_30(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call AddItem369_28(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Load269_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total460_24(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call LoadAll147_4(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call PrintLine116_1(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub LoadAll269_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine142_35(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Find488_14(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call FindNext317_6(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub Print269_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext155_0(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Sub222_21(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Find17_29(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function PrintLine269_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address82_28(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call PrintLine115_2(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call FindNext181_10(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub Find269_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem25_24(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Add212_16(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Total135_1(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub FindNext269_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find468_10(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Add21_3(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call AddItem138_31(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Add269_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add64_8(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call AddItem136_33(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call PrintLine492_21(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub AddItem269_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal13_28(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Total290_2(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Print435_29(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub Address269_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add141_27(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Load7_23(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call FindNext46_13(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Sub269_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address137_33(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Print222_38(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Address115_7(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub Total269_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print293_15(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Load252_6(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call LoadAll487_36(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub SubTotal269_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find466_0(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Sub169_14(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call LoadAll33_10(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Load269_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll300_7(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Load347_31(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Print252_20(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub LoadAll269_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext318_17(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call FindNext107_36(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Load445_5(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub Print269_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext1_34(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Print45_11(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call AddItem230_35(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function PrintLine269_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address153_5(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call PrintLine192_33(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call FindNext181_34(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub Find269_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll305_26(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Print87_29(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Add492_24(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub FindNext269_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal403_34(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Print300_8(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Print335_9(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Add269_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add107_25(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Total139_9(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call FindNext353_30(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub AddItem269_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext146_9(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call LoadAll408_19(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call FindNext332_3(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub Address269_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print216_8(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Address399_11(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Sub403_8(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Sub269_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total444_4(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Find228_34(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call SubTotal351_2(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub Total269_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find437_29(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Find103_3(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Print197_39(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub SubTotal269_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print113_27(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Load115_11(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call PrintLine61_8(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Load269_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address246_8(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call PrintLine499_38(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call LoadAll190_33(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub LoadAll269_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem468_1(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call SubTotal294_23(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call SubTotal199_22(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub Print269_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load282_12(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Find329_29(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Load178_8(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function PrintLine269_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find79_27(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call SubTotal307_34(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Add156_24(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub Find269_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext391_4(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call SubTotal32_21(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Add26_34(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub FindNext269_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find416_14(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Total255_37(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Total284_8(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Add269_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub183_24(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Find272_38(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call LoadAll294_1(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub AddItem269_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext3_8(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call LoadAll75_4(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Find387_7(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub Address269_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub331_32(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call LoadAll352_3(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Add73_11(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Sub269_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find206_20(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call LoadAll207_28(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Add362_10(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub Total269_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load189_9(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call FindNext489_2(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call SubTotal96_29(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub SubTotal269_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address374_24(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Load430_32(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Find171_7(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Public Function Load269_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine474_3(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Sub201_6(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call FindNext332_39(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Function
Sub LoadAll269_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal352_37(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call SubTotal411_38(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Find161_5(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
Private Sub Print269_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add479_1(i) ' calls another
    total = total + x * 1 + Counter269
    total = total + x * 2 + Counter269
    total = total + x * 3 + Counter269
    Call Address173_33(i) ' calls another
    total = total + x * 5 + Counter269
    total = total + x * 6 + Counter269
    total = total + x * 7 + Counter269
    Call Print148_4(i) ' calls another
    total = total + x * 9 + Counter269
    total = total + x * 10 + Counter269
    total = total + x * 11 + Counter269
End Sub
