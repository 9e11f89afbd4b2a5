Attribute VB_Name = "Module92"
Option Explicit
Declare Function GetTick92& Lib "kernel32" ()
Global Counter92 As Long
Global Const LIMIT92 = 100 ' upper bound
Private Sub Print92_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal256_13(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Add175_17(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Print365_39(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function PrintLine92_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load376_2(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Print463_13(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Total431_5(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub Find92_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub276_15(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call FindNext257_18(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Address20_18(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub FindNext92_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine328_5(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Print268_4(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Total304_0(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function Add92_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub463_32(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call SubTotal301_28(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Print351_29(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub AddItem92_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print305_15(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call AddItem125_8(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Total331_33(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub Address92_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find440_38(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Add51_33(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call AddItem278_35(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function Sub92_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll170_5(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Add431_1(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Address46_28(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub Total92_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print225_35(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Total350_26(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call PrintLine1_20(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub SubTotal92_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total298_18(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call SubTotal27_2(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Print138_38(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function Load92_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add285_3(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call LoadAll481_18(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call SubTotal229_28(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub LoadAll92_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load494_16(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call LoadAll145_30(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call AddItem68_29(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub Print92_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine495_6(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call SubTotal329_24(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Find446_8(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function PrintLine92_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal497_0(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Print426_14(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call SubTotal179_30(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub Find92_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal276_29(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Total436_12(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Total131_17(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub FindNext92_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem293_32(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call LoadAll229_6(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Sub461_10(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function Add92_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add234_6(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call LoadAll228_19(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Load321_33(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub AddItem92_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find398_32(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call AddItem329_32(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call LoadAll209_26(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub Address92_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print63_29(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Total444_4(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call LoadAll198_25(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function Sub92_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine346_35(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call PrintLine349_32(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Find154_36(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub Total92_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal373_4(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call AddItem248_5(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Total138_22(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub SubTotal92_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load124_38(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call FindNext91_4(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call SubTotal18_23(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function Load92_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address43_31(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call SubTotal58_31(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Print422_6(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub LoadAll92_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub363_0(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Total358_6(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Address252_14(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub Print92_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal85_4(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call FindNext308_15(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call FindNext68_27(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function PrintLine92_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find101_17(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Find140_14(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Load124_26(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub Find92_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem284_5(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call SubTotal139_22(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Sub382_17(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub FindNext92_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load270_0(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call PrintLine44_13(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Sub71_4(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function Add92_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print415_1(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Add385_23(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Load0_6(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub AddItem92_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find267_31(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Print197_3(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call AddItem317_20(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub Address92_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll155_32(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call AddItem317_20(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Find114_16(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function Sub92_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll258_13(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Print231_29(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Add70_14(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub Total92_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll283_24(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call AddItem143_14(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call FindNext291_32(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub SubTotal92_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub188_31(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call PrintLine96_9(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call AddItem493_36(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function Load92_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load107_31(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call LoadAll362_29(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Sub128_31(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub LoadAll92_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total148_24(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Add43_29(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Total214_6(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub Print92_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine158_7(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Load452_22(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Add432_24(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Public Function PrintLine92_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine458_7(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Total330_22(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call SubTotal134_39(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Function
Sub Find92_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll388_15(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call AddItem67_30(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call SubTotal288_17(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
Private Sub FindNext92_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load362_16(i) ' calls another
    total = total + x * 1 + Counter92
    total = total + x * 2 + Counter92
    total = total + x * 3 + Counter92
    Call Sub158_1(i) ' calls another
    total = total + x * 5 + Counter92
    total = total + x * 6 + Counter92
    total = total + x * 7 + Counter92
    Call Total181_15(i) ' calls another
    total = total + x * 9 + Counter92
    total = total + x * 10 + Counter92
    total = total + x * 11 + Counter92
End Sub
