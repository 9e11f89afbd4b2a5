Attribute VB_Name = "Module379"
Option Explicit
Declare Function GetTick379& Lib "kernel32" ()
Global Counter379 As Long
Global Const LIMIT379 = 100 ' upper bound
Private Sub LoadAll379_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total289_27(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call AddItem191_38(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call LoadAll388_27(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function Print379_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find287_35(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Find371_23(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call LoadAll112_27(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub PrintLine379_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext176_39(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call PrintLine283_14(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Load284_10(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub Find379_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load329_1(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Total453_19(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call SubTotal276_17(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function FindNext379_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print153_23(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call SubTotal379_22(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call AddItem242_23(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub Add379_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address289_25(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Total185_23(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call PrintLine164_37(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub AddItem379_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find229_9(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Total410_26(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call FindNext273_14(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function Address379_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem476_5(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call LoadAll215_20(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call PrintLine100_29(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub Sub379_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine480_21(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Address315_23(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Add283_5(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub Total379_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem13_36(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call SubTotal359_30(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Add339_9(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function SubTotal379_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal383_18(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Address404_18(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call AddItem423_34(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub Load379_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal136_13(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call PrintLine441_12(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call LoadAll53_14(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub LoadAll379_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext472_19(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Total199_21(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call LoadAll295_36(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function Print379_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find370_0(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call SubTotal206_27(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call PrintLine13_32(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub PrintLine379_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total317_35(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call PrintLine459_18(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Load333_9(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub Find379_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print8_24(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Load17_13(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call PrintLine204_21(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function FindNext379_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem278_11(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call FindNext360_11(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Address100_10(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub Add379_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext311_0(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Load371_19(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Address107_39(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub AddItem379_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find365_29(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call AddItem495_22(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Load88_26(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function Address379_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine320_37(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call PrintLine201_0(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call PrintLine348_9(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub Sub379_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem261_4(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Address364_10(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Find43_15(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub Total379_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address30_32(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call LoadAll404_11(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call FindNext295_16(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function SubTotal379_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address392_6(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call LoadAll393_22(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Sub430_5(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub Load379_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine336_33(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Total46_18(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Total185_11(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub LoadAll379_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address154_4(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Sub119_16(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Find70_12(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function Print379_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add409_35(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call SubTotal85_4(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call SubTotal266_3(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub PrintLine379_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add478_2(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Sub294_33(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Address290_24(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub Find379_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal95_30(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call SubTotal266_27(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Address247_31(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function FindNext379_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll367_36(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Load93_21(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Print463_13(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub Add379_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem139_18(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Total449_23(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Add142_14(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub AddItem379_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem118_3(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call AddItem71_14(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call AddItem499_6(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function Address379_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total0_28(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call SubTotal461_36(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call SubTotal484_37(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub Sub379_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub429_6(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Sub103_32(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Total438_22(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub Total379_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub449_34(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call SubTotal171_38(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call SubTotal117_8(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function SubTotal379_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add118_26(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Sub394_29(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call FindNext44_27(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub Load379_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext489_2(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Find226_0(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call SubTotal59_6(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub LoadAll379_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine468_9(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Find318_4(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call AddItem0_37(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Public Function Print379_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add480_0(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call LoadAll394_21(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call LoadAll162_37(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Function
Sub PrintLine379_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load93_33(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call SubTotal102_23(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call Address238_4(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
Private Sub Find379_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub374_37(i) ' calls another
    total = total + x * 1 + Counter379
    total = total + x * 2 + Counter379
    total = total + x * 3 + Counter379
    Call Print252_8(i) ' calls another
    total = total + x * 5 + Counter379
    total = total + x * 6 + Counter379
    total = total + x * 7 + Counter379
    Call FindNext470_9(i) ' calls another
    total = total + x * 9 + Counter379
    total = total + x * 10 + Counter379
    total = total + x * 11 + Counter379
End Sub
