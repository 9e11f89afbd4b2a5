Attribute VB_Name = "Module167"
Option Explicit
Declare Function GetTick167& Lib "kernel32" ()
Global Counter167 As Long
Global Const LIMIT167 = 100 ' upper bound
Private Sub FindNext167_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total394_30(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call FindNext34_13(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call LoadAll379_36(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Add167_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total484_0(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Sub302_37(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Total425_11(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub AddItem167_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem364_9(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Add460_20(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Total75_1(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub Address167_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem109_24(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Total154_18(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Find262_24(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Sub167_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add429_27(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call PrintLine403_26(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Add397_23(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub Total167_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem45_28(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Load119_7(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call SubTotal62_15(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub SubTotal167_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load355_23(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Sub485_10(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Total241_39(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Load167_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine494_7(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call LoadAll101_26(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Sub173_10(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub LoadAll167_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print472_28(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call FindNext42_17(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call PrintLine189_12(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub Print167_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add24_36(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call LoadAll384_7(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Sub21_6(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function PrintLine167_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total185_23(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call PrintLine321_0(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Address56_18(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub Find167_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add142_14(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Print2_18(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Sub62_25(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub FindNext167_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print214_34(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call PrintLine260_13(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Find399_31(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Add167_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print484_28(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call AddItem359_38(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call FindNext229_34(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub AddItem167_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem128_17(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Load494_4(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Print16_28(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub Address167_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal219_14(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Total20_8(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Add433_23(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Sub167_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print356_24(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call AddItem325_36(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Find175_39(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub Total167_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find288_10(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Print351_29(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Add120_36(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub SubTotal167_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal206_27(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Total363_13(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Print280_28(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Load167_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print242_30(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call FindNext18_5(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Address163_19(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub LoadAll167_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find392_26(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Sub47_28(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call FindNext221_18(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub Print167_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add492_24(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Print173_39(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call LoadAll387_28(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function PrintLine167_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total117_7(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call PrintLine415_14(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call PrintLine14_7(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub Find167_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load492_30(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Print32_36(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Add201_15(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub FindNext167_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll494_5(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Add368_28(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Total214_6(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Add167_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine390_27(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Find312_10(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Load259_35(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub AddItem167_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find468_34(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call SubTotal294_23(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Find325_9(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub Address167_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine449_16(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call PrintLine7_26(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Sub370_29(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Sub167_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem363_22(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call LoadAll89_26(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Total416_8(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub Total167_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print483_29(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call LoadAll383_8(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Print319_25(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub SubTotal167_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add201_3(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call PrintLine340_17(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Sub288_39(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Load167_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find454_0(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Find460_6(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Load197_37(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub LoadAll167_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll315_4(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Sub320_7(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Find177_1(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub Print167_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address224_30(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Address318_8(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Find121_21(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function PrintLine167_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine18_39(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Add12_36(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call AddItem429_4(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub Find167_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find460_30(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Add418_2(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call SubTotal421_28(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub FindNext167_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem480_13(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Find454_36(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Load457_5(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Public Function Add167_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add420_12(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Total364_0(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Add102_30(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Function
Sub AddItem167_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal266_39(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call Add447_9(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call Load316_2(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
Private Sub Address167_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load133_17(i) ' calls another
    total = total + x * 1 + Counter167
    total = total + x * 2 + Counter167
    total = total + x * 3 + Counter167
    Call FindNext133_34(i) ' calls another
    total = total + x * 5 + Counter167
    total = total + x * 6 + Counter167
    total = total + x * 7 + Counter167
    Call LoadAll317_2(i) ' calls another
    total = total + x * 9 + Counter167
    total = total + x * 10 + Counter167
    total = total + x * 11 + Counter167
End Sub
