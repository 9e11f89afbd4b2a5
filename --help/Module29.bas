Attribute VB_Name = "Module29"
Option Explicit
Declare Function GetTick29& Lib "kernel32" ()
Global Counter29 As Long
Global Const LIMIT29 = 100 ' upper bound
Private Sub SubTotal29_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load315_27(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Total101_35(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call AddItem365_20(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Load29_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal33_8(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call FindNext331_16(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Address189_5(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub LoadAll29_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine5_16(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Load377_1(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Print210_2(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub Print29_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total135_1(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Find252_10(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Total208_0(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function PrintLine29_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load486_24(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Total278_38(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Add282_18(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub Find29_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address154_16(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call AddItem258_19(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Address361_13(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub FindNext29_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address478_28(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Print111_5(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Sub153_6(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Add29_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem312_25(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Add243_21(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Print282_14(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub AddItem29_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine179_34(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Find279_31(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Address184_10(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub Address29_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find358_0(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call FindNext91_28(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call SubTotal287_6(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Sub29_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal6_11(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Add350_34(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call AddItem27_22(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub Total29_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal424_25(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Add291_33(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call FindNext110_9(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub SubTotal29_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine311_22(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Address290_36(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call AddItem28_33(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Load29_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print53_15(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call AddItem288_25(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Load387_39(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub LoadAll29_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub471_36(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Find225_37(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Find439_15(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub Print29_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal49_16(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Add423_21(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Find118_0(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function PrintLine29_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal41_0(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call AddItem129_28(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Print203_21(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub Find29_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load434_28(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call PrintLine435_30(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Print209_27(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub FindNext29_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll426_13(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Add34_2(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Find128_14(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Add29_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total89_23(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Sub71_28(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Sub441_30(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub AddItem29_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total144_4(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call FindNext468_23(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call AddItem371_38(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub Address29_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine262_11(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Load199_11(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Address399_11(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Sub29_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal363_14(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Add105_15(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Sub185_34(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub Total29_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub13_2(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Add112_20(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call FindNext83_24(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub SubTotal29_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem397_12(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Load299_7(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call FindNext85_10(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Load29_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load239_7(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Sub346_5(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call PrintLine335_34(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub LoadAll29_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub123_36(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Address235_7(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call AddItem320_29(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub Print29_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print356_0(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Load412_2(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Load472_2(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function PrintLine29_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll479_8(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call AddItem78_7(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Find378_4(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub Find29_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add447_21(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call AddItem20_17(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call SubTotal450_23(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub FindNext29_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total470_38(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Total89_35(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call PrintLine26_7(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Add29_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub238_17(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Load360_18(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call LoadAll79_36(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub AddItem29_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub409_38(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Sub19_8(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Load47_19(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub Address29_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total123_25(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Total468_16(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Find336_22(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Sub29_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub343_8(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Address74_24(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call AddItem24_37(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub Total29_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine94_23(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Add456_0(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Total338_14(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub SubTotal29_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine267_6(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Total173_23(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Add182_22(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Public Function Load29_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine450_3(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call Total377_23(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call LoadAll177_22(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Function
Sub LoadAll29_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print243_17(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call AddItem237_16(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call SubTotal419_18(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
Private Sub Print29_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load478_20(i) ' calls another
    total = total + x * 1 + Counter29
    total = total + x * 2 + Counter29
    total = total + x * 3 + Counter29
    Call AddItem219_10(i) ' calls another
    total = total + x * 5 + Counter29
    total = total + x * 6 + Counter29
    total = total + x * 7 + Counter29
    Call Sub170_25(i) ' calls another
    total = total + x * 9 + Counter29
    total = total + x * 10 + Counter29
    total = total + x * 11 + Counter29
End Sub
