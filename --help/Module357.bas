Attribute VB_Name = "Module357"
Option Explicit
Declare Function GetTick357& Lib "kernel32" ()
Global Counter357 As Long
Global Const LIMIT357 = 100 ' upper bound
Private Sub PrintLine357_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load458_28(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call AddItem389_32(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call PrintLine496_5(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function Find357_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem408_37(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Total251_17(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Total204_4(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub FindNext357_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext318_5(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call AddItem389_32(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Add53_19(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Add357_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext170_21(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call LoadAll196_3(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Load333_33(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function AddItem357_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext369_2(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call LoadAll390_13(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Address104_30(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub Address357_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address325_13(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call PrintLine181_32(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Total479_5(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Sub357_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem294_19(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call SubTotal73_16(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Add258_18(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function Total357_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine444_33(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Add112_20(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Add294_6(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub SubTotal357_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine123_30(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Sub179_28(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call FindNext367_4(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Load357_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub201_18(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Load174_0(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call FindNext117_2(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function LoadAll357_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine232_5(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call FindNext263_24(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call SubTotal326_15(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub Print357_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll296_35(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call LoadAll196_15(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Print106_34(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub PrintLine357_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll77_26(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Print131_21(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Address497_33(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function Find357_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load35_19(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Print334_10(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call PrintLine159_18(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub FindNext357_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total21_19(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Total359_29(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Find433_9(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Add357_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll442_33(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call LoadAll179_20(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Sub121_38(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function AddItem357_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address207_11(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Address139_7(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call PrintLine470_19(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub Address357_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total291_13(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Total391_33(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Load222_24(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Sub357_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total45_31(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call AddItem188_5(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Total41_11(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function Total357_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find368_14(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Sub303_36(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call LoadAll221_14(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub SubTotal357_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add36_12(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Add389_19(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Print269_39(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Load357_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load202_8(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call FindNext483_20(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Sub289_26(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function LoadAll357_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total401_23(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Add46_38(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call PrintLine320_37(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub Print357_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find268_30(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Sub56_7(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Add84_36(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub PrintLine357_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print39_5(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Print134_30(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Print181_19(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function Find357_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load285_9(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Total421_39(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Sub42_33(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub FindNext357_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine16_17(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call LoadAll492_7(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call PrintLine402_15(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Add357_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll185_2(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Add356_16(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Find443_35(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function AddItem357_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem204_25(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Address362_0(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Load271_23(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub Address357_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load340_2(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call AddItem345_4(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Total322_30(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Sub357_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub319_20(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Sub316_23(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Print142_22(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function Total357_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal114_23(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call PrintLine379_14(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Add448_32(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub SubTotal357_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub19_20(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call FindNext220_31(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call FindNext407_0(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Load357_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal44_33(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Load206_16(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Print258_26(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function LoadAll357_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub166_17(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Total81_19(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Address402_8(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub Print357_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub459_24(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Add79_17(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Print8_24(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub PrintLine357_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address278_36(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Load325_29(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call Load189_33(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Public Function Find357_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine180_33(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Find490_0(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call SubTotal326_3(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Function
Sub FindNext357_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem69_16(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Total194_38(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call AddItem155_2(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
Private Sub Add357_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext191_24(i) ' calls another
    total = total + x * 1 + Counter357
    total = total + x * 2 + Counter357
    total = total + x * 3 + Counter357
    Call Address125_21(i) ' calls another
    total = total + x * 5 + Counter357
    total = total + x * 6 + Counter357
    total = total + x * 7 + Counter357
    Call PrintLine131_10(i) ' calls another
    total = total + x * 9 + Counter357
    total = total + x * 10 + Counter357
    total = total + x * 11 + Counter357
End Sub
