Attribute VB_Name = "Module372"
Option Explicit
Declare Function GetTick372& Lib "kernel32" ()
Global Counter372 As Long
Global Const LIMIT372 = 100 ' upper bound
Private Sub Add372_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load161_1(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Address343_19(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Find127_27(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function AddItem372_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add304_20(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call SubTotal215_18(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Find241_9(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub Address372_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub21_6(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call PrintLine5_16(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Load243_39(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Sub372_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load447_39(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Find276_34(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call LoadAll462_1(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function Total372_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext200_15(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call AddItem431_2(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Sub219_24(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub SubTotal372_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find415_15(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call FindNext467_0(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call AddItem2_23(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Load372_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub195_36(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Add145_11(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Load460_14(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function LoadAll372_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal6_11(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Add235_5(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Total435_13(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub Print372_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext78_29(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call PrintLine498_39(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call AddItem101_8(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub PrintLine372_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add64_32(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Add130_14(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Find106_36(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function Find372_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address269_9(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Print390_26(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Print188_36(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub FindNext372_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext467_24(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Load406_32(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call AddItem286_15(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Add372_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub458_25(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Total334_18(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Load206_16(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function AddItem372_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine86_31(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Add75_33(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call FindNext35_12(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub Address372_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total121_15(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call LoadAll244_15(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Find429_1(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Sub372_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub414_9(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Find45_37(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call LoadAll205_18(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function Total372_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add31_17(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call SubTotal395_6(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Load59_31(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub SubTotal372_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub424_11(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call AddItem293_8(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call PrintLine304_17(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Load372_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print182_6(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Sub275_4(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Find263_23(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function LoadAll372_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal319_10(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Sub31_32(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Print221_27(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub Print372_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine473_16(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Add100_8(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call SubTotal255_14(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub PrintLine372_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add133_35(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Find276_10(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call FindNext333_14(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function Find372_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total66_22(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Print470_18(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Find235_15(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub FindNext372_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total175_21(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Sub498_33(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Sub481_38(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Add372_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print276_32(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Total279_25(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call FindNext379_16(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function AddItem372_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add200_28(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Print294_14(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Print166_10(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub Address372_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll373_30(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call SubTotal117_8(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Load358_32(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Sub372_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem252_37(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call AddItem346_39(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Add472_8(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function Total372_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub404_19(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Add117_3(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Total273_7(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub SubTotal372_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address337_25(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Find333_1(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call PrintLine71_10(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Load372_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub324_39(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Address160_34(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Address276_38(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function LoadAll372_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add401_7(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call AddItem499_30(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Load271_11(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub Print372_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total397_15(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Load310_8(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call LoadAll251_20(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub PrintLine372_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find16_6(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call PrintLine467_34(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Print75_17(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function Find372_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address103_7(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Print306_38(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Print65_3(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub FindNext372_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal70_31(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call FindNext266_9(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Address24_38(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Add372_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine263_22(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call FindNext142_37(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call AddItem433_0(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Public Function AddItem372_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find248_2(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call SubTotal31_34(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call PrintLine351_6(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Function
Sub Address372_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub123_36(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call SubTotal65_12(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call Load224_10(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
Private Sub Sub372_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add100_8(i) ' calls another
    total = total + x * 1 + Counter372
    total = total + x * 2 + Counter372
    total = total + x * 3 + Counter372
    Call Find371_35(i) ' calls another
    total = total + x * 5 + Counter372
    total = total + x * 6 + Counter372
    total = total + x * 7 + Counter372
    Call FindNext415_16(i) ' calls another
    total = total + x * 9 + Counter372
    total = total + x * 10 + Counter372
    total = total + x * 11 + Counter372
End Sub
