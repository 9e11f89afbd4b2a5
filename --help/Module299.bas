Attribute VB_Name = "Module299"
Option Explicit
Declare Function GetTick299& Lib "kernel32" ()
Global Counter299 As Long
Global Const LIMIT299 = 100 ' upper bound
Private Sub FindNext299_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total400_0(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Add79_5(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call LoadAll276_31(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Add299_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add420_0(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Print31_37(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Print160_28(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub AddItem299_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find306_16(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call PrintLine451_14(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call SubTotal415_22(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub Address299_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem46_39(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Load165_33(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call PrintLine444_9(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Sub299_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext311_0(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Add401_19(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Total277_27(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub Total299_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address346_28(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Sub367_20(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call FindNext131_12(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub SubTotal299_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine41_16(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Find497_17(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Address409_25(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Load299_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address445_1(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Load376_26(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call PrintLine137_28(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub LoadAll299_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll223_36(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call AddItem352_21(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Print337_7(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub Print299_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load11_19(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call PrintLine103_26(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Find177_1(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function PrintLine299_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address238_28(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call FindNext259_16(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call AddItem304_9(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub Find299_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total288_4(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call SubTotal352_37(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call AddItem438_7(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub FindNext299_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total196_36(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Print182_30(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Add367_17(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Add299_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find195_31(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Print143_33(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Load491_7(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub AddItem299_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem403_18(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call FindNext404_27(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call SubTotal388_37(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub Address299_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine431_10(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call FindNext429_14(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call FindNext111_20(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Sub299_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find307_3(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Find418_0(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Print268_4(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub Total299_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem22_15(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call PrintLine81_24(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call LoadAll392_11(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub SubTotal299_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find408_34(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call PrintLine9_24(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Add302_10(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Load299_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem444_13(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Add187_29(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call PrintLine138_15(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub LoadAll299_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem287_14(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Find10_12(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Sub170_1(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub Print299_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine465_36(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Add88_8(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call AddItem0_25(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function PrintLine299_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print186_14(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Add416_16(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Address484_34(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub Find299_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total332_20(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call AddItem287_26(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call AddItem79_6(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub FindNext299_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext97_22(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call LoadAll235_36(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Sub139_8(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Add299_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load457_29(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call LoadAll144_19(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Sub464_31(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub AddItem299_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub435_24(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call FindNext409_22(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Sub221_34(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub Address299_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll317_14(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Print469_31(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Address422_12(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Sub299_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find178_12(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Print8_24(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call LoadAll473_14(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub Total299_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll128_35(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call SubTotal474_23(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Load170_4(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub SubTotal299_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total228_4(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call PrintLine497_28(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Add18_30(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Load299_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal113_0(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call PrintLine295_38(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Address422_36(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub LoadAll299_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load327_39(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call LoadAll47_32(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call PrintLine394_23(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub Print299_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print216_32(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call FindNext272_15(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Print30_2(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function PrintLine299_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total231_37(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Print267_29(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Add478_14(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub Find299_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal124_25(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Address184_10(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Address361_25(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub FindNext299_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine395_22(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call FindNext498_5(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Load169_17(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Public Function Add299_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine10_35(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Load264_18(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call PrintLine209_28(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Function
Sub AddItem299_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub472_35(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Address115_19(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call Find116_26(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
Private Sub Address299_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub3_24(i) ' calls another
    total = total + x * 1 + Counter299
    total = total + x * 2 + Counter299
    total = total + x * 3 + Counter299
    Call Address432_14(i) ' calls another
    total = total + x * 5 + Counter299
    total = total + x * 6 + Counter299
    total = total + x * 7 + Counter299
    Call SubTotal158_15(i) ' calls another
    total = total + x * 9 + Counter299
    total = total + x * 10 + Counter299
    total = total + x * 11 + Counter299
End Sub
