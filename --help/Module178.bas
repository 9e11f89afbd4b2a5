Attribute VB_Name = "Module178"
Option Explicit
Declare Function GetTick178& Lib "kernel32" ()
Global Counter178 As Long
Global Const LIMIT178 = 100 ' upper bound
Private Sub Find178_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub121_38(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Sub262_17(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call FindNext442_1(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function FindNext178_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load56_34(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call FindNext357_2(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Address474_20(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Add178_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal346_19(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call LoadAll492_7(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call FindNext65_30(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub AddItem178_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total151_33(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call FindNext444_11(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Load194_4(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function Address178_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine106_23(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Find44_14(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call PrintLine478_23(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Sub178_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address332_18(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call FindNext86_21(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call FindNext193_10(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub Total178_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll451_0(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call SubTotal210_11(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Add6_30(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function SubTotal178_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add154_26(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call PrintLine121_20(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Add279_21(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Load178_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll431_32(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Address24_14(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call PrintLine83_10(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub LoadAll178_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print311_21(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Total2_2(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Sub431_4(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function Print178_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address317_33(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call SubTotal322_31(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Load18_12(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub PrintLine178_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print494_30(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call PrintLine445_20(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call PrintLine258_15(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub Find178_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext62_33(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Load17_1(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call FindNext190_37(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function FindNext178_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load57_21(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Sub130_17(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call AddItem205_24(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Add178_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total332_8(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Load298_20(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Print66_26(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub AddItem178_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add358_26(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call SubTotal228_29(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Add188_16(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function Address178_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext68_3(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call SubTotal400_1(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Add299_13(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Sub178_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub160_11(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Load426_36(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call SubTotal448_1(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub Total178_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add38_10(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Address240_38(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Total111_13(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function SubTotal178_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load496_2(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Find286_12(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Address219_23(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Load178_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub50_37(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Sub207_24(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Find417_1(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub LoadAll178_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal128_33(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call FindNext26_21(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Load328_14(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function Print178_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine256_5(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Find290_8(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call LoadAll158_17(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub PrintLine178_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load43_11(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call SubTotal22_19(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Address446_0(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub Find178_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add365_7(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call LoadAll361_6(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Find212_14(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function FindNext178_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load481_29(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Address326_12(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Find79_39(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Add178_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total471_37(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Find444_22(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call FindNext223_28(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub AddItem178_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem1_36(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call SubTotal217_28(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call PrintLine295_2(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function Address178_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add417_27(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Find245_5(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call SubTotal273_32(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Sub178_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub267_12(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Sub367_32(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call FindNext448_7(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub Total178_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address405_5(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Print32_12(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Load227_7(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function SubTotal178_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll160_15(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Sub124_23(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Total341_35(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Load178_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll45_34(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call LoadAll265_6(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call PrintLine498_3(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub LoadAll178_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal251_6(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Find231_31(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Load141_21(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function Print178_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print8_36(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call LoadAll181_6(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Print289_31(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub PrintLine178_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load250_32(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Load185_1(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call AddItem469_24(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub Find178_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address455_3(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Address350_12(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call AddItem189_4(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Public Function FindNext178_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load177_9(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Sub326_13(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call PrintLine244_5(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Function
Sub Add178_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext241_22(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call AddItem101_32(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call Sub296_31(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
Private Sub AddItem178_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total422_14(i) ' calls another
    total = total + x * 1 + Counter178
    total = total + x * 2 + Counter178
    total = total + x * 3 + Counter178
    Call Total412_24(i) ' calls another
    total = total + x * 5 + Counter178
    total = total + x * 6 + Counter178
    total = total + x * 7 + Counter178
    Call FindNext448_19(i) ' calls another
    total = total + x * 9 + Counter178
    total = total + x * 10 + Counter178
    total = total + x * 11 + Counter178
End Sub
