Attribute VB_Name = "Module384"
Option Explicit
Declare Function GetTick384& Lib "kernel32" ()
Global Counter384 As Long
Global Const LIMIT384 = 100 ' upper bound
Private Sub Add384_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add429_39(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Sub159_36(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call LoadAll355_0(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function AddItem384_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine399_18(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call AddItem1_12(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call FindNext466_1(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub Address384_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add463_29(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Find296_2(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Print252_8(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Sub384_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find147_31(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call LoadAll310_21(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Add398_34(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function Total384_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext477_14(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call FindNext414_17(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Load177_33(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub SubTotal384_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find204_34(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call FindNext16_31(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call SubTotal467_30(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Load384_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load219_39(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Print470_18(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call FindNext319_28(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function LoadAll384_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load469_17(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Load126_36(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call AddItem180_37(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub Print384_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll28_15(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call SubTotal393_8(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Load386_28(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub PrintLine384_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub441_30(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call AddItem455_26(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Print493_7(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function Find384_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add459_21(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call PrintLine244_17(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call FindNext202_1(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub FindNext384_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal154_7(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call SubTotal275_6(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Print19_37(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Add384_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext75_8(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Total445_15(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Print170_30(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function AddItem384_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total10_6(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Find152_14(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Load107_19(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub Address384_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total214_30(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Sub51_0(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call FindNext325_34(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Sub384_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem466_3(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Sub418_5(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Add288_24(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function Total384_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem481_12(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Print335_33(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Total383_5(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub SubTotal384_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print86_30(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call SubTotal422_27(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Total416_8(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Load384_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem442_27(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Address217_37(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Find229_33(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function LoadAll384_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem209_32(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Load279_27(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Address492_38(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub Print384_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address100_22(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Print17_39(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call LoadAll88_39(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub PrintLine384_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add161_31(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call FindNext261_26(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call FindNext172_7(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function Find384_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext337_10(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call AddItem257_20(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call FindNext288_35(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub FindNext384_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address152_30(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Total319_21(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Load2_28(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Add384_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print378_2(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call PrintLine479_34(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Address196_22(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function AddItem384_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address151_19(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call SubTotal109_4(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Sub451_8(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub Address384_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add242_34(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call SubTotal113_12(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Add144_12(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Sub384_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext299_0(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call FindNext336_11(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call AddItem384_13(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function Total384_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll79_12(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call SubTotal434_3(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Load233_1(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub SubTotal384_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem459_22(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call AddItem68_17(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Address97_13(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Load384_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext163_4(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call PrintLine352_5(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call LoadAll305_14(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function LoadAll384_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext83_0(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call FindNext281_6(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Load141_33(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub Print384_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem316_21(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call PrintLine258_27(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call SubTotal355_22(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub PrintLine384_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem226_15(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call SubTotal246_23(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call LoadAll260_11(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function Find384_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print108_20(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call LoadAll100_3(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call LoadAll124_3(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub FindNext384_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal437_0(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Address325_1(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Sub321_30(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Add384_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total319_33(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call SubTotal22_31(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Add327_9(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Public Function AddItem384_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub278_37(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call PrintLine362_7(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call AddItem282_7(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Function
Sub Address384_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal104_9(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call Find60_22(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call LoadAll239_32(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
Private Sub Sub384_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll236_35(i) ' calls another
    total = total + x * 1 + Counter384
    total = total + x * 2 + Counter384
    total = total + x * 3 + Counter384
    Call SubTotal80_21(i) ' calls another
    total = total + x * 5 + Counter384
    total = total + x * 6 + Counter384
    total = total + x * 7 + Counter384
    Call Print338_6(i) ' calls another
    total = total + x * 9 + Counter384
    total = total + x * 10 + Counter384
    total = total + x * 11 + Counter384
End Sub
