Attribute VB_Name = "Module397"
Option Explicit
Declare Function GetTick397& Lib "kernel32" ()
Global Counter397 As Long
Global Const LIMIT397 = 100 ' upper bound
Private Sub AddItem397_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll269_14(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Add116_28(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Add268_20(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function Address397_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine191_34(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Find367_3(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call FindNext24_11(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Sub397_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print21_23(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call FindNext219_20(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call PrintLine245_16(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub Total397_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem97_24(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call AddItem403_30(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Find394_36(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function SubTotal397_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load357_33(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Load387_27(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call FindNext249_26(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Load397_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub495_24(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Address421_13(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Add357_27(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub LoadAll397_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine153_36(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Load51_3(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call AddItem288_1(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function Print397_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load94_20(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call PrintLine299_22(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call FindNext5_18(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub PrintLine397_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total38_2(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Sub347_4(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call LoadAll499_24(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub Find397_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print120_20(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Find358_12(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Print188_0(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function FindNext397_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine329_28(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Address152_6(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Print95_21(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Add397_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal141_20(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Find199_27(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Add128_28(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub AddItem397_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal452_33(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Sub11_28(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call LoadAll414_25(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function Address397_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem432_1(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call SubTotal132_17(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Add229_11(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Sub397_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine317_16(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Find67_39(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Load41_37(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub Total397_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print343_13(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call PrintLine241_32(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Load126_0(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function SubTotal397_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print113_3(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Print266_6(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Add111_21(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Load397_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address62_0(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Find96_34(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call PrintLine135_30(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub LoadAll397_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine72_33(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call PrintLine86_19(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call SubTotal55_34(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function Print397_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total474_34(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Print5_39(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call SubTotal498_35(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub PrintLine397_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine70_23(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Add336_0(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call FindNext257_18(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub Find397_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add423_9(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Print185_39(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Add466_14(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function FindNext397_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext23_36(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Address201_5(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Total309_31(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Add397_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load232_2(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call AddItem3_34(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Address8_30(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub AddItem397_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print13_7(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Find90_4(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Add367_5(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function Address397_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem69_28(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call LoadAll115_0(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call LoadAll350_29(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Sub397_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print292_28(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call SubTotal248_21(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call AddItem343_30(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub Total397_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext457_34(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Load54_36(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Load427_35(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function SubTotal397_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find408_10(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call LoadAll198_25(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call LoadAll84_31(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Load397_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print334_34(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call PrintLine149_16(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Total7_21(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub LoadAll397_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print17_15(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Sub427_32(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Sub427_32(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function Print397_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load47_31(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Print117_11(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call SubTotal170_15(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub PrintLine397_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal56_33(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Add79_5(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call AddItem65_20(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub Find397_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print170_6(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call PrintLine93_12(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Total63_25(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function FindNext397_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print427_37(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call LoadAll66_37(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Load435_27(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Add397_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll112_39(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call Total412_36(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Address113_21(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub AddItem397_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load488_34(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call PrintLine491_22(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Sub393_18(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Public Function Address397_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add429_15(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call FindNext305_6(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Add49_11(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Function
Sub Sub397_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal173_12(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call FindNext184_31(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call PrintLine37_8(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
Private Sub Total397_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll36_31(i) ' calls another
    total = total + x * 1 + Counter397
    total = total + x * 2 + Counter397
    total = total + x * 3 + Counter397
    Call FindNext99_8(i) ' calls another
    total = total + x * 5 + Counter397
    total = total + x * 6 + Counter397
    total = total + x * 7 + Counter397
    Call Total2_2(i) ' calls another
    total = total + x * 9 + Counter397
    total = total + x * 10 + Counter397
    total = total + x * 11 + Counter397
End Sub
