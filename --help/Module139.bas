Attribute VB_Name = "Module139"
Option Explicit
Declare Function GetTick139& Lib "kernel32" ()
Global Counter139 As Long
Global Const LIMIT139 = 100 ' upper bound
Private Sub LoadAll139_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine121_8(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Print430_10(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call LoadAll449_26(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function Print139_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem112_9(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call AddItem207_22(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Print411_5(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub PrintLine139_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem172_33(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Print89_39(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call FindNext365_18(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub Find139_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem73_0(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Address245_21(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call AddItem463_6(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function FindNext139_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll322_21(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call SubTotal6_35(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Load435_3(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub Add139_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total21_7(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call AddItem29_20(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Add384_24(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub AddItem139_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub147_12(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Add55_5(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Load50_16(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function Address139_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem352_9(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call SubTotal55_10(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call SubTotal30_23(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub Sub139_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem46_3(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Load440_10(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call AddItem216_1(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub Total139_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext363_8(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call LoadAll280_27(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Find22_24(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function SubTotal139_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add66_18(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Address239_39(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call SubTotal485_36(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub Load139_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load366_24(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Load445_5(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call SubTotal453_32(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub LoadAll139_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine225_24(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call SubTotal242_3(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call SubTotal390_35(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function Print139_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address23_39(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call SubTotal40_1(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call PrintLine496_29(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub PrintLine139_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address113_33(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Sub317_34(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Address106_16(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub Find139_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll127_24(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Add240_24(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Add303_9(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function FindNext139_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total473_11(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Print411_5(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call FindNext345_26(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub Add139_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print60_8(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Add469_35(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Total324_4(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub AddItem139_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add260_16(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Print376_28(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call FindNext223_4(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function Address139_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem10_3(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call FindNext483_20(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call SubTotal218_39(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub Sub139_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total172_36(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Add305_31(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Find172_30(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub Total139_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem19_18(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Total160_12(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call SubTotal219_26(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function SubTotal139_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub345_30(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Sub92_31(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call PrintLine13_8(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub Load139_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll135_4(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Address55_7(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call FindNext48_35(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub LoadAll139_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find51_7(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Address450_32(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call FindNext85_22(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function Print139_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal449_0(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call PrintLine48_9(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Print489_11(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub PrintLine139_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll17_26(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Find184_30(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Sub206_1(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub Find139_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll106_9(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Find386_20(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Find230_20(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function FindNext139_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find399_31(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Sub134_25(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Find487_27(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub Add139_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print328_28(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call PrintLine202_23(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call LoadAll270_13(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub AddItem139_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print263_21(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Find271_27(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Sub349_2(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function Address139_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address495_23(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call SubTotal437_24(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Find200_26(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub Sub139_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total133_15(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Address192_14(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Find246_16(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub Total139_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total263_29(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call LoadAll311_8(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call LoadAll445_30(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function SubTotal139_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total449_11(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Total104_20(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Address360_26(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub Load139_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print151_25(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Address270_32(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call PrintLine453_12(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub LoadAll139_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem308_29(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call LoadAll153_10(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Sub254_1(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Public Function Print139_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub209_10(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call PrintLine443_22(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Address108_26(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Function
Sub PrintLine139_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal294_11(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call FindNext114_5(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Add132_36(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
Private Sub Find139_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find196_6(i) ' calls another
    total = total + x * 1 + Counter139
    total = total + x * 2 + Counter139
    total = total + x * 3 + Counter139
    Call Load160_38(i) ' calls another
    total = total + x * 5 + Counter139
    total = total + x * 6 + Counter139
    total = total + x * 7 + Counter139
    Call Print452_12(i) ' calls another
    total = total + x * 9 + Counter139
    total = total + x * 10 + Counter139
    total = total + x * 11 + Counter139
End Sub
