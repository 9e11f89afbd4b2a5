Attribute VB_Name = "Module107"
Option Explicit
Declare Function GetTick107& Lib "kernel32" ()
Global Counter107 As Long
Global Const LIMIT107 = 100 ' upper bound
Private Sub FindNext107_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext375_32(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call LoadAll310_9(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Total316_0(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Add107_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll335_32(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Print285_11(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Add69_15(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub AddItem107_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine39_30(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Print477_35(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call LoadAll318_13(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub Address107_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll468_7(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call LoadAll430_21(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Load294_36(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Sub107_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal460_1(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call AddItem118_3(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call AddItem162_31(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub Total107_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll449_38(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Load48_6(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call LoadAll313_30(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub SubTotal107_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal323_6(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call SubTotal129_20(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call FindNext212_15(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Load107_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address227_27(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Total85_3(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call LoadAll368_11(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub LoadAll107_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find48_34(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Sub347_4(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Sub332_7(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub Print107_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem246_31(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call AddItem137_20(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call PrintLine17_4(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function PrintLine107_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load94_32(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Sub270_9(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Load460_14(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub Find107_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find56_14(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Sub4_23(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call SubTotal11_18(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub FindNext107_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print358_34(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call SubTotal373_28(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Print9_23(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Add107_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address353_9(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call AddItem274_39(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Address18_20(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub AddItem107_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add396_36(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Total174_22(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Add153_27(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub Address107_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine451_38(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Add323_1(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Add250_26(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Sub107_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add380_28(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Print204_20(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Load6_12(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub Total107_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total320_32(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Load82_8(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call FindNext241_10(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub SubTotal107_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub74_25(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call LoadAll177_34(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call AddItem106_3(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Load107_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find430_12(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call LoadAll406_21(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Total206_26(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub LoadAll107_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll443_8(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call LoadAll467_8(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Load472_26(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub Print107_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find83_11(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Load341_1(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Total439_21(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function PrintLine107_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print394_10(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Load467_19(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Total198_34(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub Find107_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find59_23(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call FindNext243_32(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call LoadAll172_39(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub FindNext107_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext135_32(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Find333_25(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call SubTotal359_18(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Add107_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll154_9(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Print341_27(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Total434_14(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub AddItem107_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine421_8(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call LoadAll47_20(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Add195_9(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub Address107_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal134_39(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call SubTotal311_6(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Sub436_35(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Sub107_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print75_5(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Sub292_23(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Total286_18(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub Total107_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address361_37(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Address180_26(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call LoadAll184_15(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub SubTotal107_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total343_9(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call PrintLine394_35(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call LoadAll481_6(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Load107_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext123_32(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call LoadAll65_38(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call FindNext498_17(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub LoadAll107_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address72_38(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Address100_34(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call SubTotal477_20(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub Print107_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find156_34(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Total186_22(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Find368_26(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function PrintLine107_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll183_28(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call SubTotal295_22(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Print383_33(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub Find107_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal209_24(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call LoadAll209_38(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Address136_22(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub FindNext107_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal179_30(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call Find498_28(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call FindNext76_31(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Public Function Add107_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add379_17(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call LoadAll78_1(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call FindNext315_8(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Function
Sub AddItem107_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total246_10(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call FindNext240_11(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Total469_3(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
Private Sub Address107_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext50_21(i) ' calls another
    total = total + x * 1 + Counter107
    total = total + x * 2 + Counter107
    total = total + x * 3 + Counter107
    Call SubTotal134_3(i) ' calls another
    total = total + x * 5 + Counter107
    total = total + x * 6 + Counter107
    total = total + x * 7 + Counter107
    Call Sub13_2(i) ' calls another
    total = total + x * 9 + Counter107
    total = total + x * 10 + Counter107
    total = total + x * 11 + Counter107
End Sub
