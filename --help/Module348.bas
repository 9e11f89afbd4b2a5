Attribute VB_Name = "Module348"
Option Explicit
Declare Function GetTick348& Lib "kernel32" ()
Global Counter348 As Long
Global Const LIMIT348 = 100 ' upper bound
Private Sub Add348_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find461_29(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Load292_26(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call PrintLine136_17(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function AddItem348_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find435_31(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Total278_26(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Load208_2(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub Address348_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print88_4(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Address313_25(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Print198_14(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Sub348_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find393_13(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Find144_22(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Load483_15(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function Total348_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine498_3(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call LoadAll96_31(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call LoadAll343_24(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub SubTotal348_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add389_7(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Address252_2(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call SubTotal453_8(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Load348_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub43_32(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call PrintLine454_23(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Address449_33(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function LoadAll348_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add170_34(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Total238_6(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call PrintLine60_9(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub Print348_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find475_27(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call AddItem457_12(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call PrintLine93_24(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub PrintLine348_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal213_20(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call LoadAll467_8(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Print194_6(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function Find348_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load333_33(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Load436_38(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Print499_13(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub FindNext348_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add438_30(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Address7_31(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Sub427_8(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Add348_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address79_19(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Add241_23(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call SubTotal491_6(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function AddItem348_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total401_35(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Find269_29(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Total225_7(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub Address348_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address302_24(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Print77_3(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Address495_11(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Sub348_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine415_2(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Load48_6(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Add3_33(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function Total348_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print179_33(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Add436_20(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call FindNext163_28(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub SubTotal348_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load56_22(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Add381_27(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Print202_34(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Load348_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total391_9(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call LoadAll436_27(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Print453_35(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function LoadAll348_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address252_38(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Print120_20(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Find221_5(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub Print348_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal350_39(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call FindNext294_29(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Address377_21(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub PrintLine348_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal64_25(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Print105_35(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call LoadAll281_14(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function Find348_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add177_15(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call SubTotal146_15(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Load124_2(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub FindNext348_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add494_10(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Load449_37(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call FindNext376_7(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Add348_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add36_36(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Address239_3(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call PrintLine291_6(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function AddItem348_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub136_11(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call AddItem329_20(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call LoadAll122_29(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub Address348_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print201_23(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Address342_8(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call AddItem74_35(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Sub348_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total303_37(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call LoadAll101_38(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call AddItem126_19(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function Total348_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find13_21(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call PrintLine358_35(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call AddItem234_31(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub SubTotal348_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub316_35(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Address445_1(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Print354_26(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Load348_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address287_27(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Add253_11(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Total350_2(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function LoadAll348_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load61_5(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Address210_32(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Add364_20(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub Print348_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine200_25(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call AddItem157_0(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Load327_15(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub PrintLine348_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address125_9(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Add468_12(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Load68_10(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function Find348_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll129_34(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Total373_27(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call LoadAll493_6(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub FindNext348_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add403_5(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call LoadAll193_6(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Add81_15(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Add348_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add406_2(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call SubTotal207_26(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call SubTotal160_25(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Public Function AddItem348_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal330_35(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call Total427_21(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Load276_30(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Function
Sub Address348_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext38_21(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call LoadAll218_29(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Sub130_5(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
Private Sub Sub348_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print486_26(i) ' calls another
    total = total + x * 1 + Counter348
    total = total + x * 2 + Counter348
    total = total + x * 3 + Counter348
    Call AddItem492_13(i) ' calls another
    total = total + x * 5 + Counter348
    total = total + x * 6 + Counter348
    total = total + x * 7 + Counter348
    Call Add48_24(i) ' calls another
    total = total + x * 9 + Counter348
    total = total + x * 10 + Counter348
    total = total + x * 11 + Counter348
End Sub
