Attribute VB_Name = "Module297"
Option Explicit
Declare Function GetTick297& Lib "kernel32" ()
Global Counter297 As Long
Global Const LIMIT297 = 100 ' upper bound
Private Sub PrintLine297_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub188_19(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Total229_3(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call AddItem299_38(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function Find297_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext31_28(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call PrintLine163_14(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call PrintLine170_31(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub FindNext297_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load123_27(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call AddItem220_21(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Address61_37(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Add297_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine232_29(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Address233_9(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call AddItem28_33(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function AddItem297_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total235_33(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Print47_9(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Total311_29(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub Address297_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub85_26(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Sub148_35(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call LoadAll497_26(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Sub297_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine426_15(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Total3_1(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Find155_11(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function Total297_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print94_34(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Load344_34(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call LoadAll52_15(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub SubTotal297_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total256_12(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Add97_23(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Print264_8(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Load297_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print415_1(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Address179_15(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call LoadAll379_12(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function LoadAll297_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load171_3(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Print498_26(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Find205_9(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub Print297_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem71_14(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Load152_10(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Load47_19(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub PrintLine297_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total474_34(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call PrintLine464_25(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call PrintLine480_9(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function Find297_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub301_26(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call SubTotal198_11(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Find238_0(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub FindNext297_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext14_33(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call LoadAll323_8(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call SubTotal188_21(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Add297_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll499_0(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call LoadAll66_13(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Total260_20(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function AddItem297_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll184_3(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Print303_29(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Print361_31(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub Address297_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal242_27(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call LoadAll139_36(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call AddItem250_27(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Sub297_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add296_16(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call SubTotal278_27(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call SubTotal244_1(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function Total297_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total458_26(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call PrintLine336_21(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Address163_19(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub SubTotal297_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total420_28(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call PrintLine9_24(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Load247_11(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Load297_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add80_4(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Find473_17(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call SubTotal275_18(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function LoadAll297_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine392_37(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call FindNext317_30(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Address353_21(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub Print297_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address468_38(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call SubTotal269_0(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call SubTotal454_7(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub PrintLine297_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find168_34(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Find122_20(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Load154_20(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function Find297_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext428_3(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call FindNext474_29(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call LoadAll320_11(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub FindNext297_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address159_35(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Find86_8(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Address29_33(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Add297_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add72_36(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Add79_17(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Print461_27(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function AddItem297_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address319_19(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Add476_16(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call AddItem422_11(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub Address297_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine202_23(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Print454_10(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call FindNext115_16(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Sub297_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add88_32(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Total400_24(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Add187_17(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function Total297_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load234_0(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call FindNext9_26(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Find102_4(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub SubTotal297_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find36_10(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call LoadAll106_21(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call FindNext279_32(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Load297_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll183_16(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call SubTotal45_8(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Add405_39(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function LoadAll297_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address147_11(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call LoadAll4_27(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call PrintLine10_23(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub Print297_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address31_31(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Load358_20(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Load161_1(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub PrintLine297_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print429_11(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Sub482_1(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Total216_4(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Public Function Find297_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address95_27(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Print476_12(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Find453_25(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Function
Sub FindNext297_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load150_36(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call Find359_11(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Sub314_13(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
Private Sub Add297_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load154_8(i) ' calls another
    total = total + x * 1 + Counter297
    total = total + x * 2 + Counter297
    total = total + x * 3 + Counter297
    Call FindNext233_30(i) ' calls another
    total = total + x * 5 + Counter297
    total = total + x * 6 + Counter297
    total = total + x * 7 + Counter297
    Call Address271_31(i) ' calls another
    total = total + x * 9 + Counter297
    total = total + x * 10 + Counter297
    total = total + x * 11 + Counter297
End Sub
