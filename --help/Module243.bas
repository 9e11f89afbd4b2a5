Attribute VB_Name = "Module243"
Option Explicit
Declare Function GetTick243& Lib "kernel32" ()
Global Counter243 As Long
Global Const LIMIT243 = 100 ' upper bound
Private Sub Sub243_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print270_26(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Add387_21(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call SubTotal275_6(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function Total243_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find248_2(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call FindNext158_9(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call SubTotal110_27(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub SubTotal243_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub3_24(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Load173_1(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call LoadAll434_17(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Load243_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll41_14(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Load340_14(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call PrintLine16_5(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function LoadAll243_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print7_13(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call LoadAll360_31(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Load489_9(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub Print243_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print307_25(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call LoadAll5_14(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Print44_0(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub PrintLine243_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext206_9(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call AddItem457_0(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call SubTotal402_23(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function Find243_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal314_27(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call PrintLine103_38(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Address53_33(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub FindNext243_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine362_7(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Total188_32(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Find328_30(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Add243_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem195_22(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Address255_23(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Find268_18(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function AddItem243_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll454_33(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call PrintLine42_27(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Address142_16(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub Address243_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem459_34(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Address175_31(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Find250_36(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Sub243_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub44_19(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Total469_27(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Add188_28(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function Total243_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub87_36(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call AddItem209_32(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Sub472_23(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub SubTotal243_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print449_27(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call LoadAll114_37(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call AddItem385_36(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Load243_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal212_21(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Total184_12(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Load231_3(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function LoadAll243_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total248_8(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call AddItem207_10(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call SubTotal65_12(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub Print243_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total332_32(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Add489_27(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Add74_10(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub PrintLine243_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub447_36(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Print107_21(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call AddItem198_7(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function Find243_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print332_24(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Address370_16(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Sub196_11(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub FindNext243_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find429_37(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call PrintLine386_7(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Print35_33(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Add243_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem490_3(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call FindNext116_39(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call PrintLine408_21(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function AddItem243_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine207_6(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Add151_17(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call FindNext426_17(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub Address243_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load437_25(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call PrintLine404_37(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Load416_22(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Sub243_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll300_19(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call AddItem185_32(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call AddItem110_23(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function Total243_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext159_8(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Load393_33(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Load207_27(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub SubTotal243_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal123_2(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Print142_10(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call SubTotal51_38(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Load243_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address231_11(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Load365_25(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call FindNext273_38(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function LoadAll243_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine387_6(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Add453_15(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Add470_34(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub Print243_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total443_5(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call AddItem119_14(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call PrintLine65_28(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub PrintLine243_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine157_32(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call SubTotal358_31(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call SubTotal173_0(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function Find243_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal197_0(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Add218_10(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call AddItem253_0(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub FindNext243_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find458_8(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Find334_24(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Sub117_30(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Add243_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address115_19(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Load473_1(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Load182_16(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function AddItem243_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load224_34(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Print298_34(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Add449_19(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub Address243_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal11_18(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call SubTotal403_10(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Total180_4(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Sub243_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll54_1(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Find285_37(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Print39_5(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Public Function Total243_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub122_13(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Sub429_6(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call Add225_27(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Function
Sub SubTotal243_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll474_1(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Add60_24(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call FindNext231_32(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
Private Sub Load243_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find238_0(i) ' calls another
    total = total + x * 1 + Counter243
    total = total + x * 2 + Counter243
    total = total + x * 3 + Counter243
    Call Address194_0(i) ' calls another
    total = total + x * 5 + Counter243
    total = total + x * 6 + Counter243
    total = total + x * 7 + Counter243
    Call AddItem401_20(i) ' calls another
    total = total + x * 9 + Counter243
    total = total + x * 10 + Counter243
    total = total + x * 11 + Counter243
End Sub
