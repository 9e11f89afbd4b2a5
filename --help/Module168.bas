Attribute VB_Name = "Module168"
Option Explicit
Declare Function GetTick168& Lib "kernel32" ()
Global Counter168 As Long
Global Const LIMIT168 = 100 ' upper bound
Private Sub Add168_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find223_3(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call AddItem25_24(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call SubTotal234_11(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function AddItem168_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total335_5(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Print175_13(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Address203_15(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub Address168_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print396_8(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call SubTotal283_22(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Total51_1(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Sub168_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine43_14(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Print230_18(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Find176_14(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function Total168_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll306_13(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Print210_38(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call FindNext196_19(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub SubTotal168_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total417_19(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call SubTotal328_37(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Address101_9(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Load168_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print71_21(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call AddItem427_18(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Total385_3(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function LoadAll168_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print210_26(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Add407_37(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Sub295_20(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub Print168_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total131_29(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Load222_12(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Address259_7(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub PrintLine168_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem174_19(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call LoadAll202_9(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Sub254_25(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function Find168_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal4_13(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Address261_17(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Sub440_7(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub FindNext168_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem47_26(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Total50_2(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call SubTotal482_39(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Add168_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal249_8(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Find80_2(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Find237_25(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function AddItem168_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print371_33(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call PrintLine333_36(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Sub152_31(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub Address168_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print132_8(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call SubTotal210_23(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Print40_4(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Sub168_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total416_32(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Find495_7(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Address386_24(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function Total168_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal69_32(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Total12_4(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call AddItem478_15(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub SubTotal168_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print271_37(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call FindNext182_21(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Address263_27(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Load168_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext268_19(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Print2_30(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Find430_24(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function LoadAll168_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add134_10(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call PrintLine98_19(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Total172_36(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub Print168_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal97_4(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Total441_19(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call SubTotal266_15(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub PrintLine168_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find366_4(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Sub361_2(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call FindNext397_10(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function Find168_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem332_17(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Print145_31(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Find162_4(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub FindNext168_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address144_38(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Find43_39(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Address395_3(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Add168_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load54_36(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call LoadAll315_16(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Load206_16(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function AddItem168_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine190_35(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Print452_0(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call AddItem450_19(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub Address168_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add272_16(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Total157_39(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call FindNext370_1(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Sub168_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total37_3(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Add364_32(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call AddItem120_37(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function Total168_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub45_30(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Print366_38(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call LoadAll258_1(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub SubTotal168_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add392_28(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Address240_14(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Print477_11(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Load168_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add129_3(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Sub192_27(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Find3_19(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function LoadAll168_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine174_27(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Find495_7(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call LoadAll13_18(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub Print168_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print389_39(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Address359_15(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Total93_19(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub PrintLine168_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address284_6(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call AddItem0_13(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call FindNext187_4(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function Find168_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total390_22(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Address58_16(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Total470_26(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub FindNext168_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine207_30(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call SubTotal324_5(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call PrintLine320_13(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Add168_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine371_22(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call Sub434_37(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Load237_21(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Public Function AddItem168_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address403_7(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call LoadAll174_1(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Load116_22(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Function
Sub Address168_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub315_36(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call PrintLine113_28(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call LoadAll354_13(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
Private Sub Sub168_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem328_9(i) ' calls another
    total = total + x * 1 + Counter168
    total = total + x * 2 + Counter168
    total = total + x * 3 + Counter168
    Call PrintLine250_11(i) ' calls another
    total = total + x * 5 + Counter168
    total = total + x * 6 + Counter168
    total = total + x * 7 + Counter168
    Call Print322_22(i) ' calls another
    total = total + x * 9 + Counter168
    total = total + x * 10 + Counter168
    total = total + x * 11 + Counter168
End Sub
