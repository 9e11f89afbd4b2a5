Attribute VB_Name = "Module362"
Option Explicit
Declare Function GetTick362& Lib "kernel32" ()
Global Counter362 As Long
Global Const LIMIT362 = 100 ' upper bound
Private Sub Address362_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll303_4(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Sub428_19(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call SubTotal64_37(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Sub362_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add43_5(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call LoadAll469_6(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call LoadAll110_5(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub Total362_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print281_39(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call FindNext124_19(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Total477_7(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub SubTotal362_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext32_27(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Print242_6(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Add93_27(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Load362_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem94_3(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Find92_2(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Add356_16(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub LoadAll362_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total208_36(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Find118_0(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call SubTotal346_31(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub Print362_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem51_10(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Print150_14(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call SubTotal408_17(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function PrintLine362_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total230_14(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Load267_15(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call LoadAll329_14(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub Find362_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub132_15(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Sub291_24(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call PrintLine14_19(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub FindNext362_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load490_8(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call PrintLine437_28(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Add42_6(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Add362_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print300_32(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Sub292_35(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Find144_10(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub AddItem362_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine149_16(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Find129_13(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call AddItem249_4(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub Address362_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext111_32(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call SubTotal77_12(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call AddItem305_8(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Sub362_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print55_1(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Add368_4(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call LoadAll486_13(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub Total362_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total478_30(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Find41_5(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Load326_28(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub SubTotal362_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address430_28(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call FindNext218_9(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Address284_18(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Load362_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add271_29(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Find264_10(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Load15_27(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub LoadAll362_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address278_36(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call LoadAll249_10(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Total124_36(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub Print362_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add213_3(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call SubTotal68_33(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Load4_38(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function PrintLine362_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine332_1(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Add430_14(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Load399_15(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub Find362_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub264_39(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Print26_18(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call LoadAll329_26(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub FindNext362_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total26_38(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Sub71_4(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call SubTotal105_32(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Add362_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address298_4(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call PrintLine152_13(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Address457_37(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub AddItem362_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find99_31(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call LoadAll365_26(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call SubTotal315_38(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub Address362_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine109_20(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call LoadAll67_0(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call SubTotal115_34(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Sub362_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext317_30(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call PrintLine151_26(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Total439_33(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub Total362_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find120_34(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Address171_11(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call SubTotal205_4(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub SubTotal362_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load240_18(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call SubTotal372_29(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call SubTotal295_34(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Load362_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load255_27(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call LoadAll226_9(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call FindNext225_2(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub LoadAll362_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address299_27(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Sub333_18(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Load343_23(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub Print362_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal363_38(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Sub333_18(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Print378_14(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function PrintLine362_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll15_16(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Sub204_15(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call AddItem228_37(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub Find362_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal97_16(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Print224_36(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call LoadAll252_31(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub FindNext362_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem145_12(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Total228_28(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call LoadAll319_12(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Add362_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub356_19(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Total246_34(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call LoadAll433_6(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub AddItem362_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total460_0(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Sub116_7(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Print373_31(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub Address362_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load331_11(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call Total380_8(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call AddItem241_36(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Public Function Sub362_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal439_10(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call SubTotal359_18(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call SubTotal64_37(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Function
Sub Total362_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find206_8(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call PrintLine463_2(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Address9_29(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
Private Sub SubTotal362_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub444_39(i) ' calls another
    total = total + x * 1 + Counter362
    total = total + x * 2 + Counter362
    total = total + x * 3 + Counter362
    Call FindNext7_4(i) ' calls another
    total = total + x * 5 + Counter362
    total = total + x * 6 + Counter362
    total = total + x * 7 + Counter362
    Call Add363_21(i) ' calls another
    total = total + x * 9 + Counter362
    total = total + x * 10 + Counter362
    total = total + x * 11 + Counter362
End Sub
