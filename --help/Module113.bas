Attribute VB_Name = "Module113"
Option Explicit
Declare Function GetTick113& Lib "kernel32" ()
Global Counter113 As Long
Global Const LIMIT113 = 100 ' upper bound
Private Sub SubTotal113_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub393_30(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call PrintLine56_37(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call FindNext46_25(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Load113_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print456_8(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Sub299_28(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Add33_27(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub LoadAll113_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal321_20(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Find163_3(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call AddItem132_1(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub Print113_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add132_24(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call SubTotal153_8(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call AddItem44_29(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function PrintLine113_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext401_18(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call SubTotal368_9(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Add225_3(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub Find113_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll319_24(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Add342_6(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Print186_2(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub FindNext113_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll446_5(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call AddItem382_15(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Add284_4(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Add113_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub130_29(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Add118_2(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Address142_28(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub AddItem113_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem470_23(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call PrintLine395_34(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call FindNext410_9(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub Address113_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address39_23(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Load408_30(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call LoadAll269_26(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Sub113_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add55_29(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Sub61_26(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call AddItem345_16(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub Total113_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address442_16(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call LoadAll70_21(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call LoadAll325_30(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub SubTotal113_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print398_30(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Address3_11(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call LoadAll64_39(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Load113_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub79_8(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call AddItem206_35(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call SubTotal420_5(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub LoadAll113_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add442_2(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call LoadAll165_22(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Total270_10(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub Print113_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext20_27(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Print227_21(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Total22_18(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function PrintLine113_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find62_32(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Load106_32(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call PrintLine495_6(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub Find113_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem325_24(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call LoadAll427_24(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Total439_9(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub FindNext113_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll258_25(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Sub64_23(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call SubTotal203_6(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Add113_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal462_23(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Address276_2(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Print88_28(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub AddItem113_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub78_21(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Total344_8(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Address391_31(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub Address113_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address16_22(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Find296_2(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Add480_0(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Sub113_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find322_12(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Add372_24(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Find430_36(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub Total113_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address389_9(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Total49_3(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Sub24_15(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub SubTotal113_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find436_6(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Total319_21(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Find214_36(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Load113_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add61_35(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Find291_19(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call SubTotal62_39(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub LoadAll113_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext433_10(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Address59_15(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Add23_13(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub Print113_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total298_18(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Address381_17(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Load303_3(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function PrintLine113_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find355_27(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Total458_2(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Add30_6(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub Find113_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add438_6(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call PrintLine66_15(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Total449_35(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub FindNext113_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print296_12(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call AddItem101_32(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call AddItem394_39(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Add113_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print188_0(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Load315_3(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call PrintLine399_6(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub AddItem113_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub180_3(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Address287_3(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Add59_1(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub Address113_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll381_10(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Address411_35(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call PrintLine35_10(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Sub113_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add495_33(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call LoadAll76_15(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call AddItem76_9(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub Total113_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub106_29(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Add214_14(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call SubTotal487_10(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub SubTotal113_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal495_26(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Total378_22(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Find291_7(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Public Function Load113_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print392_12(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call PrintLine291_18(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Sub113_34(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Function
Sub LoadAll113_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext150_5(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call Load42_24(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Total133_39(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
Private Sub Print113_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem140_29(i) ' calls another
    total = total + x * 1 + Counter113
    total = total + x * 2 + Counter113
    total = total + x * 3 + Counter113
    Call AddItem420_37(i) ' calls another
    total = total + x * 5 + Counter113
    total = total + x * 6 + Counter113
    total = total + x * 7 + Counter113
    Call Sub337_2(i) ' calls another
    total = total + x * 9 + Counter113
    total = total + x * 10 + Counter113
    total = total + x * 11 + Counter113
End Sub
