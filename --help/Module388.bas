Attribute VB_Name = "Module388"
Option Explicit
Declare Function GetTick388& Lib "kernel32" ()
Global Counter388 As Long
Global Const LIMIT388 = 100 ' upper bound
Private Sub Total388_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext371_12(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Load54_36(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Load111_39(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function SubTotal388_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine165_12(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Add49_23(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call LoadAll218_17(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Load388_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print43_25(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call FindNext241_34(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Print219_29(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub LoadAll388_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load499_35(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Load152_10(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Find141_13(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function Print388_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find317_29(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call LoadAll27_16(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Load384_30(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub PrintLine388_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load21_9(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Address28_22(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Load121_29(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub Find388_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal60_5(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Sub371_28(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Address204_2(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function FindNext388_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext191_0(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Address135_11(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Add251_13(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Add388_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add135_9(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Find257_17(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call LoadAll467_32(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub AddItem388_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine457_20(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Total466_30(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Address431_39(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function Address388_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem414_31(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call LoadAll5_26(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call PrintLine381_0(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Sub388_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total441_7(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call SubTotal425_24(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Sub470_1(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub Total388_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext447_20(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Add293_7(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Add383_37(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function SubTotal388_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll159_4(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Add417_15(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call PrintLine483_6(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Load388_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext61_34(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Sub337_2(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call LoadAll79_0(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub LoadAll388_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print282_2(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call LoadAll284_11(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Address108_38(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function Print388_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load186_12(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Load372_18(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Find177_13(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub PrintLine388_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add316_8(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call FindNext280_19(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call FindNext313_34(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub Find388_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add158_34(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Load109_29(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Total247_33(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function FindNext388_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub482_13(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Total14_2(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call SubTotal412_13(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Add388_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub488_31(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call AddItem71_26(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call AddItem359_2(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub AddItem388_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine114_15(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Find100_6(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Sub384_3(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function Address388_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load316_2(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Total401_11(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Total308_8(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Sub388_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll448_3(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Print435_29(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call SubTotal226_31(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub Total388_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal458_39(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Sub225_18(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Load207_15(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function SubTotal388_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub130_29(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Total437_23(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Find54_16(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Load388_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find295_27(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Print381_35(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Find438_4(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub LoadAll388_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print197_39(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Find414_28(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call LoadAll335_8(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function Print388_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print364_28(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call AddItem303_22(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Add481_11(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub PrintLine388_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address120_14(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Load83_19(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call SubTotal260_9(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub Find388_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add334_26(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Total225_19(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Sub207_12(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function FindNext388_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll399_28(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Print329_15(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Print1_7(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Add388_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find286_36(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call FindNext411_20(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call LoadAll43_24(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub AddItem388_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem163_18(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Sub484_11(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Print254_18(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function Address388_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext24_11(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call AddItem482_23(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Total374_14(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Sub388_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add106_26(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call AddItem48_25(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Add120_24(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub Total388_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print354_38(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Sub46_17(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Address412_34(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Public Function SubTotal388_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem16_33(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call LoadAll385_30(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Sub35_4(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Function
Sub Load388_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add3_9(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call AddItem441_28(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Load480_30(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
Private Sub LoadAll388_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load324_30(i) ' calls another
    total = total + x * 1 + Counter388
    total = total + x * 2 + Counter388
    total = total + x * 3 + Counter388
    Call Add452_16(i) ' calls another
    total = total + x * 5 + Counter388
    total = total + x * 6 + Counter388
    total = total + x * 7 + Counter388
    Call Sub330_21(i) ' calls another
    total = total + x * 9 + Counter388
    total = total + x * 10 + Counter388
    total = total + x * 11 + Counter388
End Sub
