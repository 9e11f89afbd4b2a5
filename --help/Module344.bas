Attribute VB_Name = "Module344"
Option Explicit
Declare Function GetTick344& Lib "kernel32" ()
Global Counter344 As Long
Global Const LIMIT344 = 100 ' upper bound
Private Sub Print344_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print249_23(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call LoadAll185_2(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call FindNext204_35(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function PrintLine344_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print89_27(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Load430_32(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Load96_30(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub Find344_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address259_31(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call SubTotal491_18(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Address428_6(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub FindNext344_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem131_38(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Total5_11(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Print315_17(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function Add344_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address22_4(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Print253_19(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call PrintLine162_27(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub AddItem344_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print49_7(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call LoadAll440_35(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Load136_38(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub Address344_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem219_34(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call FindNext499_28(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Address46_4(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function Sub344_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load213_33(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Address350_24(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Sub131_16(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub Total344_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal74_39(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Total138_22(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Find381_13(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub SubTotal344_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll230_17(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Total249_7(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call PrintLine222_15(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function Load344_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add250_26(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Sub432_15(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Add84_12(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub LoadAll344_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total160_12(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Find385_9(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call PrintLine128_25(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub Print344_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add160_8(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Find226_0(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call FindNext160_7(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function PrintLine344_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal73_16(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Sub5_22(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Total331_9(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub Find344_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add370_2(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call AddItem308_29(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Add239_25(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub FindNext344_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print244_28(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Find436_18(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call FindNext94_37(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function Add344_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal221_0(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call FindNext358_13(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call SubTotal167_30(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub AddItem344_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find322_12(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Load307_23(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Sub159_24(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub Address344_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext285_14(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call FindNext321_26(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call FindNext98_33(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function Sub344_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem71_38(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Add243_21(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Add333_39(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub Total344_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address307_19(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call AddItem274_3(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Total412_12(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub SubTotal344_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print86_30(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call PrintLine271_14(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Sub183_36(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function Load344_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine224_25(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Print257_39(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Address137_21(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub LoadAll344_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine78_27(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call AddItem97_24(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call PrintLine138_15(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub Print344_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll427_24(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Load154_8(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Total441_31(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function PrintLine344_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem195_22(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call PrintLine202_23(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call SubTotal149_24(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub Find344_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem348_37(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call AddItem406_3(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Address442_16(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub FindNext344_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address390_8(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Print57_23(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Sub74_25(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function Add344_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address206_24(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call AddItem251_14(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Load438_36(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub AddItem344_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext346_25(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Load49_17(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call SubTotal243_38(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub Address344_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub298_17(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Address422_24(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Address454_28(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function Sub344_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub312_3(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Sub384_39(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Add489_27(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub Total344_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext194_33(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Address67_19(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Find164_26(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub SubTotal344_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add89_19(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Load492_18(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call SubTotal324_17(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function Load344_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address107_15(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call PrintLine111_6(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call AddItem430_15(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub LoadAll344_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext429_14(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call PrintLine473_4(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Find490_0(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub Print344_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll469_30(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Total101_23(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call Sub133_14(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Public Function PrintLine344_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext408_35(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Add162_30(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call LoadAll403_36(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Function
Sub Find344_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find134_8(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Address166_4(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call FindNext258_17(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
Private Sub FindNext344_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load477_9(i) ' calls another
    total = total + x * 1 + Counter344
    total = total + x * 2 + Counter344
    total = total + x * 3 + Counter344
    Call Total201_19(i) ' calls another
    total = total + x * 5 + Counter344
    total = total + x * 6 + Counter344
    total = total + x * 7 + Counter344
    Call LoadAll388_3(i) ' calls another
    total = total + x * 9 + Counter344
    total = total + x * 10 + Counter344
    total = total + x * 11 + Counter344
End Sub
