Attribute VB_Name = "Module237"
Option Explicit
Declare Function GetTick237& Lib "kernel32" ()
Global Counter237 As Long
Global Const LIMIT237 = 100 ' upper bound
Private Sub PrintLine237_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add9_3(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call FindNext179_0(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Total35_5(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function Find237_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub465_6(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Load135_3(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Add398_22(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub FindNext237_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal429_8(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call FindNext459_32(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Total249_19(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Add237_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add8_16(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Sub348_15(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Add357_39(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function AddItem237_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address278_24(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call SubTotal147_14(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Load482_4(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub Address237_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total456_16(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call FindNext220_31(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call AddItem491_26(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Sub237_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add167_13(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call AddItem321_28(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call FindNext467_36(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function Total237_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine481_32(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call LoadAll235_36(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call SubTotal452_21(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub SubTotal237_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address120_2(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Address265_25(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Sub93_6(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Load237_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load381_9(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Add106_14(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call LoadAll282_25(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function LoadAll237_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total95_5(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Address278_36(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call SubTotal316_25(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub Print237_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find72_34(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Total162_22(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Sub141_30(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub PrintLine237_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem358_3(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call PrintLine7_2(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Sub9_18(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function Find237_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add314_10(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call PrintLine310_35(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Address318_20(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub FindNext237_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal271_34(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Print96_32(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call SubTotal335_30(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Add237_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print63_17(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Find30_16(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call PrintLine354_27(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function AddItem237_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find322_24(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Load466_8(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Load374_4(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub Address237_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll230_29(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Add176_4(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call AddItem290_23(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Sub237_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal434_27(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call PrintLine455_10(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call SubTotal113_24(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function Total237_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine204_9(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Load5_1(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call SubTotal175_34(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub SubTotal237_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add285_27(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Load281_13(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Sub43_8(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Load237_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal208_37(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call LoadAll469_30(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Sub16_11(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function LoadAll237_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print86_6(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call LoadAll353_38(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call SubTotal475_10(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub Print237_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll341_14(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Add23_37(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call AddItem488_29(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub PrintLine237_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print184_4(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Address25_37(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Total10_30(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function Find237_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add10_26(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Find379_3(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Add17_19(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub FindNext237_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub306_21(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call FindNext467_36(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Address254_24(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Add237_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub411_12(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call SubTotal356_9(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call LoadAll26_17(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function AddItem237_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find250_24(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call FindNext95_24(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Load83_31(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub Address237_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total448_0(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call LoadAll187_24(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call AddItem186_7(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Sub237_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load429_9(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Print246_2(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call FindNext270_5(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function Total237_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total448_0(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Print38_30(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Load43_11(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub SubTotal237_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll496_3(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call PrintLine279_30(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Add71_1(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Load237_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal219_14(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call PrintLine188_37(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Address169_13(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function LoadAll237_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load0_6(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Sub458_13(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call LoadAll382_33(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub Print237_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find9_1(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call LoadAll275_32(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call SubTotal8_21(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub PrintLine237_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext269_18(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Print249_35(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Add288_12(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Public Function Find237_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem68_17(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Total303_25(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call LoadAll250_21(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Function
Sub FindNext237_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem405_28(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Total420_28(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call Sub465_30(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
Private Sub Add237_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find424_30(i) ' calls another
    total = total + x * 1 + Counter237
    total = total + x * 2 + Counter237
    total = total + x * 3 + Counter237
    Call Load87_39(i) ' calls another
    total = total + x * 5 + Counter237
    total = total + x * 6 + Counter237
    total = total + x * 7 + Counter237
    Call AddItem435_10(i) ' calls another
    total = total + x * 9 + Counter237
    total = total + x * 10 + Counter237
    total = total + x * 11 + Counter237
End Sub
