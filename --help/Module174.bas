Attribute VB_Name = "Module174"
Option Explicit
Declare Function GetTick174& Lib "kernel32" ()
Global Counter174 As Long
Global Const LIMIT174 = 100 ' upper bound
Private Sub Load174_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine438_15(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Print474_26(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call FindNext391_4(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function LoadAll174_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll161_14(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call SubTotal383_30(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call FindNext375_20(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub Print174_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext96_23(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Print0_32(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call FindNext230_9(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub PrintLine174_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext315_8(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Sub29_10(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Find91_15(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function Find174_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total88_24(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Find234_28(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call SubTotal361_28(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub FindNext174_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal328_25(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Address390_32(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Print257_15(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub Add174_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address455_27(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Address199_31(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Total484_0(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function AddItem174_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find488_2(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call SubTotal406_19(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Address138_8(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub Address174_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find364_6(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Total25_15(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Add130_38(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub Sub174_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem210_19(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Print427_25(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call AddItem325_24(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function Total174_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load222_0(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call SubTotal457_28(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Print57_35(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub SubTotal174_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem368_17(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call SubTotal483_38(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call PrintLine24_21(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub Load174_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal209_12(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call FindNext150_29(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call AddItem32_29(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function LoadAll174_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find131_35(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Address240_2(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Address163_7(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub Print174_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine444_21(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call AddItem453_28(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call LoadAll9_22(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub PrintLine174_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address210_32(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call LoadAll136_27(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Find118_0(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function Find174_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal271_10(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Address69_17(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call AddItem11_26(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub FindNext174_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine74_31(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Find19_39(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Print391_13(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub Add174_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address421_37(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Add102_6(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Find341_5(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function AddItem174_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext29_6(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call LoadAll28_39(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Address403_19(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub Address174_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal180_29(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Total44_8(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Find234_16(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub Sub174_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load66_12(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Load453_9(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call LoadAll229_30(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function Total174_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem195_34(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Find294_16(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Total50_14(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub SubTotal174_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext497_30(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call FindNext296_27(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Print337_19(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub Load174_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load300_18(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call PrintLine201_24(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Add81_27(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function LoadAll174_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal464_33(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call PrintLine164_13(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call FindNext171_32(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub Print174_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find280_30(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call FindNext445_10(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call LoadAll76_39(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub PrintLine174_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load150_12(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Load138_36(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call AddItem466_15(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function Find174_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal59_30(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call AddItem9_28(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call SubTotal420_29(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub FindNext174_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine355_2(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Address450_32(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Print458_6(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub Add174_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print102_2(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call SubTotal182_15(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Add328_20(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function AddItem174_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find465_13(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call SubTotal235_10(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Sub268_35(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub Address174_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub219_12(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Find304_18(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call PrintLine228_9(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub Sub174_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find426_4(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call FindNext126_17(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Total191_5(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function Total174_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine421_32(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Find141_1(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call SubTotal223_22(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub SubTotal174_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add367_29(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call AddItem368_29(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call PrintLine308_25(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub Load174_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll468_19(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Print302_18(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call LoadAll161_14(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Public Function LoadAll174_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll368_11(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Sub295_8(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Total453_19(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Function
Sub Print174_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add5_7(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Address325_13(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call Total93_31(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
Private Sub PrintLine174_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add225_3(i) ' calls another
    total = total + x * 1 + Counter174
    total = total + x * 2 + Counter174
    total = total + x * 3 + Counter174
    Call Total68_32(i) ' calls another
    total = total + x * 5 + Counter174
    total = total + x * 6 + Counter174
    total = total + x * 7 + Counter174
    Call AddItem493_12(i) ' calls another
    total = total + x * 9 + Counter174
    total = total + x * 10 + Counter174
    total = total + x * 11 + Counter174
End Sub
