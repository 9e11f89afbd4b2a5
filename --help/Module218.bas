Attribute VB_Name = "Module218"
Option Explicit
Declare Function GetTick218& Lib "kernel32" ()
Global Counter218 As Long
Global Const LIMIT218 = 100 ' upper bound
Private Sub Address218_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total99_37(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call AddItem19_6(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Print494_18(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Sub218_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total447_25(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call FindNext32_39(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Find425_17(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub Total218_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem202_3(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Load74_28(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call SubTotal483_38(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub SubTotal218_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load369_9(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call AddItem499_30(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call LoadAll422_5(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Load218_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add475_17(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Add17_19(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Add118_38(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub LoadAll218_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine165_24(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Print197_3(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call PrintLine111_30(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub Print218_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine90_39(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Find277_21(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Add181_23(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function PrintLine218_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find45_25(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Load273_9(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Address254_0(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub Find218_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub92_31(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Load263_7(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call AddItem456_13(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub FindNext218_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem408_13(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Add464_4(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Find105_25(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Add218_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find369_13(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call PrintLine138_39(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Find213_13(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub AddItem218_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total202_30(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call SubTotal249_20(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call LoadAll355_24(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub Address218_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total297_31(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Print100_28(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call FindNext364_31(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Sub218_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub439_20(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Find425_5(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Address332_18(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub Total218_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext240_35(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call LoadAll216_31(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Sub226_29(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub SubTotal218_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine294_15(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Print434_6(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call PrintLine345_24(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Load218_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address471_35(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Address274_16(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Find106_12(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub LoadAll218_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add65_31(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Sub207_12(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call AddItem398_23(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub Print218_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext5_18(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Print44_0(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Add39_21(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function PrintLine218_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub208_23(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Sub85_38(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call PrintLine387_30(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub Find218_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine344_25(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Total219_13(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Find251_23(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub FindNext218_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find90_16(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call LoadAll83_32(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Find206_32(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Add218_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add197_7(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Print125_27(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call FindNext95_36(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub AddItem218_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total250_18(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Add90_6(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Load152_10(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub Address218_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load167_19(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call FindNext110_21(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Print189_11(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Sub218_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load463_23(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Address82_4(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call LoadAll144_7(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub Total218_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add422_10(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call AddItem492_25(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call AddItem309_4(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub SubTotal218_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub112_11(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Sub406_29(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call LoadAll219_4(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Load218_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load20_22(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call AddItem358_3(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Address79_7(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub LoadAll218_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll41_26(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Print383_33(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call LoadAll494_29(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub Print218_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total289_15(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Print451_25(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Total206_26(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function PrintLine218_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll99_4(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Add438_6(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Print7_37(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub Find218_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine23_22(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Sub191_28(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call LoadAll373_18(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub FindNext218_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print104_0(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call AddItem284_29(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Sub70_17(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Add218_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total233_35(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Print283_25(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Print458_6(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub AddItem218_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address106_4(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Load345_33(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Load111_15(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub Address218_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal60_5(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call Sub266_13(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call AddItem97_36(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Public Function Sub218_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total62_26(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call PrintLine99_6(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Add406_2(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Function
Sub Total218_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem300_1(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call FindNext433_10(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call SubTotal328_25(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
Private Sub SubTotal218_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find294_28(i) ' calls another
    total = total + x * 1 + Counter218
    total = total + x * 2 + Counter218
    total = total + x * 3 + Counter218
    Call PrintLine292_5(i) ' calls another
    total = total + x * 5 + Counter218
    total = total + x * 6 + Counter218
    total = total + x * 7 + Counter218
    Call Sub298_5(i) ' calls another
    total = total + x * 9 + Counter218
    total = total + x * 10 + Counter218
    total = total + x * 11 + Counter218
End Sub
