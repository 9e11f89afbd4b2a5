Attribute VB_Name = "Module123"
Option Explicit
Declare Function GetTick123& Lib "kernel32" ()
Global Counter123 As Long
Global Const LIMIT123 = 100 ' upper bound
Private Sub Sub123_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print318_26(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Address170_12(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Sub95_28(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function Total123_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub21_30(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call FindNext178_1(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Print495_17(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub SubTotal123_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine134_19(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Find242_8(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Find440_26(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Load123_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load43_11(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call PrintLine171_6(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call FindNext384_23(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function LoadAll123_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll90_1(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Total426_22(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call LoadAll114_1(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub Print123_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal284_21(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Sub193_2(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Address496_22(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub PrintLine123_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address478_28(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call LoadAll17_14(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Total309_7(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function Find123_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find136_30(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call SubTotal210_35(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Print462_38(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub FindNext123_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub373_26(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Add271_5(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Print14_30(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Add123_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address420_38(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Address483_11(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call PrintLine482_31(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function AddItem123_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address21_5(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Load198_12(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Total462_34(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub Address123_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address163_19(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Add307_29(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Find450_16(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Sub123_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load153_21(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Find249_25(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Add50_22(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function Total123_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll210_1(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Address207_11(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call SubTotal382_19(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub SubTotal123_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem56_17(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call FindNext13_22(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call LoadAll41_38(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Load123_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal254_15(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call LoadAll139_24(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Load386_28(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function LoadAll123_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add415_17(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Add134_34(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Add363_21(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub Print123_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load430_20(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Find497_5(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call LoadAll28_27(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub PrintLine123_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total165_7(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call FindNext371_0(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call FindNext184_7(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function Find123_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total493_15(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call FindNext406_37(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Total100_12(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub FindNext123_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total217_27(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call LoadAll289_6(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Address279_11(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Add123_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print374_18(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Load106_8(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Add379_17(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function AddItem123_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print126_26(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Add264_12(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Address88_10(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub Address123_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine401_16(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Address286_4(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Add126_30(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Sub123_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll79_36(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Add65_7(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Total0_16(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function Total123_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine32_25(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call PrintLine395_10(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Load182_4(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub SubTotal123_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem205_36(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call PrintLine172_29(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call FindNext57_38(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Load123_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find480_22(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Find165_13(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call FindNext332_27(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function LoadAll123_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find22_0(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Load370_32(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Address489_29(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub Print123_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find262_12(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Load218_4(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Print312_32(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub PrintLine123_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print407_21(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Total136_36(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Print36_32(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function Find123_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem473_8(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call FindNext414_17(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call LoadAll457_6(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub FindNext123_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add129_15(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call FindNext162_29(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call LoadAll486_37(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Add123_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find432_10(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call Print376_16(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Add428_4(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function AddItem123_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll302_17(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call SubTotal38_3(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Total449_23(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub Address123_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext431_24(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call LoadAll43_0(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Sub414_9(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Sub123_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal240_5(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call AddItem403_30(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Find267_31(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Public Function Total123_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll228_7(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call LoadAll223_36(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Add310_2(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Function
Sub SubTotal123_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load249_21(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call AddItem454_15(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call Sub74_1(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
Private Sub Load123_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print436_28(i) ' calls another
    total = total + x * 1 + Counter123
    total = total + x * 2 + Counter123
    total = total + x * 3 + Counter123
    Call LoadAll136_27(i) ' calls another
    total = total + x * 5 + Counter123
    total = total + x * 6 + Counter123
    total = total + x * 7 + Counter123
    Call LoadAll138_1(i) ' calls another
    total = total + x * 9 + Counter123
    total = total + x * 10 + Counter123
    total = total + x * 11 + Counter123
End Sub
