Attribute VB_Name = "Module52"
Option Explicit
Declare Function GetTick52& Lib "kernel32" ()
Global Counter52 As Long
Global Const LIMIT52 = 100 ' upper bound
Private Sub Total52_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal197_12(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Find210_4(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Add123_9(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function SubTotal52_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem460_9(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call LoadAll280_3(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call SubTotal99_38(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Load52_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine254_31(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Load112_38(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Address48_38(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub LoadAll52_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address154_28(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Print312_32(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call FindNext184_7(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function Print52_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find130_12(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call AddItem34_39(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call SubTotal366_11(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub PrintLine52_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load316_38(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call PrintLine453_24(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call SubTotal137_0(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub Find52_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add227_37(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Find174_16(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Load128_10(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function FindNext52_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address377_9(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call FindNext128_27(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Address449_21(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Add52_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find408_22(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call PrintLine99_18(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call SubTotal492_29(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub AddItem52_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal353_12(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Print366_2(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call FindNext35_36(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function Address52_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext295_28(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call AddItem456_1(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Load138_12(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Sub52_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal102_11(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call FindNext149_6(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Load207_3(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub Total52_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add8_28(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Sub12_3(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Sub261_6(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function SubTotal52_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address209_33(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Total443_5(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Print223_1(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Load52_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub374_13(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Add111_21(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call PrintLine263_34(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub LoadAll52_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print360_8(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Address207_35(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Find96_10(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function Print52_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add116_16(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Address214_16(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Total456_16(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub PrintLine52_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find220_18(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call FindNext310_13(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Add359_37(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub Find52_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load400_38(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call FindNext162_29(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Load55_11(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function FindNext52_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load496_38(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Load125_1(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call LoadAll377_38(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Add52_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print373_31(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Add48_0(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Address193_25(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub AddItem52_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll422_17(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call LoadAll344_23(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Add296_16(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function Address52_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print162_38(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Load127_23(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call SubTotal340_1(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Sub52_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find309_1(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Total354_10(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call FindNext158_9(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub Total52_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll434_29(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call FindNext452_39(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Total350_14(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function SubTotal52_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load363_39(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Total317_35(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Address419_15(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Load52_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add70_2(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call PrintLine260_13(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call SubTotal479_18(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub LoadAll52_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address397_25(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call PrintLine430_23(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call AddItem349_36(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function Print52_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal490_19(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Print276_32(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call AddItem457_36(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub PrintLine52_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal93_20(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Add221_7(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call LoadAll318_13(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub Find52_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine400_5(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Address426_20(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call PrintLine278_19(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function FindNext52_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub353_34(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Total481_27(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Print158_18(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Add52_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address120_14(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call LoadAll79_0(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Sub17_22(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub AddItem52_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load235_11(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call PrintLine405_24(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Add284_16(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function Address52_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal203_6(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Print372_32(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Address448_22(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Sub52_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address460_34(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Add122_34(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Load252_6(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub Total52_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll4_3(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Sub166_29(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call AddItem103_30(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Public Function SubTotal52_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub418_17(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call AddItem39_34(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Address158_36(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Function
Sub Load52_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal480_29(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call FindNext200_15(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Load372_30(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
Private Sub LoadAll52_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine454_11(i) ' calls another
    total = total + x * 1 + Counter52
    total = total + x * 2 + Counter52
    total = total + x * 3 + Counter52
    Call Sub75_24(i) ' calls another
    total = total + x * 5 + Counter52
    total = total + x * 6 + Counter52
    total = total + x * 7 + Counter52
    Call Sub56_19(i) ' calls another
    total = total + x * 9 + Counter52
    total = total + x * 10 + Counter52
    total = total + x * 11 + Counter52
End Sub
