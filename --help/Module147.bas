Attribute VB_Name = "Module147"
Option Explicit
Declare Function GetTick147& Lib "kernel32" ()
Global Counter147 As Long
Global Const LIMIT147 = 100 ' upper bound
Private Sub Sub147_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem389_20(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Total32_32(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call SubTotal283_10(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function Total147_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print385_7(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Add244_32(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Total188_20(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub SubTotal147_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total364_36(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Find333_37(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Load456_6(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Load147_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add11_1(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Address43_7(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Load157_5(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function LoadAll147_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine331_14(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call PrintLine115_2(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Load236_34(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub Print147_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add232_8(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Total143_29(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Total480_28(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub PrintLine147_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add110_22(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call PrintLine435_18(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Find225_1(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function Find147_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem394_39(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Print146_6(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call FindNext80_27(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub FindNext147_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub193_14(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call LoadAll53_38(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Add473_19(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Add147_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext61_22(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Add322_26(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Load340_2(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function AddItem147_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address329_33(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call LoadAll417_34(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call FindNext425_6(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub Address147_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find63_31(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Add189_3(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call FindNext269_6(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Sub147_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print367_37(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Find217_33(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Address227_3(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function Total147_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total396_16(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Find89_29(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call PrintLine30_39(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub SubTotal147_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext335_24(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call SubTotal155_18(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Load425_1(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Load147_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll78_13(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Find207_31(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Add408_12(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function LoadAll147_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total469_15(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call AddItem337_24(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call LoadAll433_18(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub Print147_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal146_3(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Load38_4(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call FindNext396_35(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub PrintLine147_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext51_20(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Sub499_20(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call LoadAll348_31(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function Find147_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext255_32(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call PrintLine69_24(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Load144_30(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub FindNext147_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load304_14(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call LoadAll230_17(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Print213_11(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Add147_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add254_34(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Load104_10(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call LoadAll433_6(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function AddItem147_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find33_25(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Total299_29(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call SubTotal483_14(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub Address147_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem442_27(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Sub139_20(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call AddItem176_29(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Sub147_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal178_7(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Sub337_38(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Total163_9(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function Total147_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine202_35(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call SubTotal256_25(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Find220_6(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub SubTotal147_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total340_0(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Total65_11(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Load37_17(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Load147_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub290_1(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Total156_4(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Load70_8(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function LoadAll147_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub125_22(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call LoadAll444_7(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Add106_26(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub Print147_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address203_39(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Total243_37(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Print285_23(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub PrintLine147_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find385_9(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call PrintLine175_38(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call FindNext269_30(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function Find147_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext421_22(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Find264_34(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call PrintLine388_5(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub FindNext147_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub175_32(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Add402_30(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call PrintLine171_30(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Add147_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find392_38(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Print236_24(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Print302_6(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function AddItem147_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address198_8(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Sub117_6(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Print167_21(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub Address147_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find492_22(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call AddItem146_11(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Find388_30(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Sub147_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address450_8(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Sub96_39(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Print377_27(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Public Function Total147_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find454_0(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Total97_15(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Add167_37(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Function
Sub SubTotal147_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total357_31(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Find304_6(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Print64_4(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
Private Sub Load147_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub42_33(i) ' calls another
    total = total + x * 1 + Counter147
    total = total + x * 2 + Counter147
    total = total + x * 3 + Counter147
    Call Find429_37(i) ' calls another
    total = total + x * 5 + Counter147
    total = total + x * 6 + Counter147
    total = total + x * 7 + Counter147
    Call Address319_7(i) ' calls another
    total = total + x * 9 + Counter147
    total = total + x * 10 + Counter147
    total = total + x * 11 + Counter147
End Sub
