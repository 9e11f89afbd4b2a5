Attribute VB_Name = "Module49"
Option Explicit
Declare Function GetTick49& Lib "kernel32" ()
Global Counter49 As Long
Global Const LIMIT49 = 100 ' upper bound
Private Sub AddItem49_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal440_33(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Add387_21(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call SubTotal41_36(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function Address49_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal254_15(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Load492_6(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Load197_25(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Sub49_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine382_11(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call PrintLine377_28(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call SubTotal296_9(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub Total49_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print421_31(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call FindNext280_31(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Total99_37(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function SubTotal49_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address339_11(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call SubTotal186_23(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Address418_28(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Load49_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find481_9(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call SubTotal229_4(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call FindNext389_18(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub LoadAll49_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find444_10(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Total18_34(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Address64_34(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function Print49_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal208_1(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call AddItem283_18(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call PrintLine51_18(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub PrintLine49_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print132_20(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Add118_26(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call FindNext161_6(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub Find49_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address118_28(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call FindNext421_34(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Add232_8(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function FindNext49_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print79_25(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Load72_6(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Print462_14(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Add49_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine9_24(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call SubTotal8_9(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call PrintLine410_31(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub AddItem49_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub347_28(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Address417_5(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Load275_31(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function Address49_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem237_4(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Add469_23(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Sub459_36(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Sub49_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address319_7(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Load498_24(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Total322_18(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub Total49_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal392_33(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call AddItem122_35(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Print344_12(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function SubTotal49_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load494_16(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Sub278_37(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Print317_15(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Load49_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print235_1(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Total219_1(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Total100_12(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub LoadAll49_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address67_31(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Sub367_32(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Print319_37(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function Print49_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext469_22(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call PrintLine427_38(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Add306_6(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub PrintLine49_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total371_17(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Total99_1(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Print337_7(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub Find49_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext62_9(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Find477_13(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Load193_17(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function FindNext49_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal152_21(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call AddItem357_4(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Total472_36(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Add49_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find130_36(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call AddItem416_5(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Address407_27(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub AddItem49_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub131_4(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call PrintLine25_20(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call FindNext322_13(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function Address49_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll435_16(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call SubTotal165_32(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call LoadAll17_2(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Sub49_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll128_11(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call AddItem28_9(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call SubTotal6_23(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub Total49_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll303_4(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Add160_8(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call SubTotal319_34(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function SubTotal49_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem260_29(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call LoadAll128_23(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Sub431_28(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Load49_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load404_22(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call AddItem336_25(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Address212_6(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub LoadAll49_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load464_34(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call AddItem16_9(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Sub288_27(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function Print49_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine224_25(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Address242_24(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Address256_10(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub PrintLine49_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load451_23(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call SubTotal9_32(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call FindNext12_35(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub Find49_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load469_29(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call SubTotal99_2(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call FindNext129_26(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function FindNext49_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add354_6(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Find293_29(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call PrintLine105_36(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Add49_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print341_39(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call SubTotal189_8(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Add92_28(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub AddItem49_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load385_17(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Address359_3(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Total29_11(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Public Function Address49_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub307_8(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Address352_34(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call PrintLine220_29(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Function
Sub Sub49_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub325_38(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call SubTotal192_29(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call FindNext421_10(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
Private Sub Total49_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub25_38(i) ' calls another
    total = total + x * 1 + Counter49
    total = total + x * 2 + Counter49
    total = total + x * 3 + Counter49
    Call Load77_13(i) ' calls another
    total = total + x * 5 + Counter49
    total = total + x * 6 + Counter49
    total = total + x * 7 + Counter49
    Call Print439_25(i) ' calls another
    total = total + x * 9 + Counter49
    total = total + x * 10 + Counter49
    total = total + x * 11 + Counter49
End Sub
