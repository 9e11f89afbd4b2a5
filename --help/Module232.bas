Attribute VB_Name = "Module232"
Option Explicit
Declare Function GetTick232& Lib "kernel32" ()
Global Counter232 As Long
Global Const LIMIT232 = 100 ' upper bound
Private Sub Total232_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub310_5(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Print425_3(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Add252_0(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function SubTotal232_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal122_15(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Add91_5(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Find251_35(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Load232_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub25_38(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Find64_18(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Find291_31(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub LoadAll232_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load393_21(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call AddItem106_15(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Total413_35(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function Print232_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal60_29(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call AddItem267_34(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call LoadAll480_7(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub PrintLine232_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll223_0(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Total492_28(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Add71_25(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub Find232_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine478_11(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Find236_38(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call PrintLine400_29(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function FindNext232_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find226_12(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Sub452_31(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call AddItem488_17(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Add232_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll48_7(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Total433_3(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Total404_32(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub AddItem232_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext159_20(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call PrintLine126_27(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call SubTotal150_23(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function Address232_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load332_34(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Print396_8(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Print104_12(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Sub232_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add398_22(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Sub341_34(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Address7_19(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub Total232_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext338_21(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Print483_29(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Print305_39(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function SubTotal232_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine85_8(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Load254_16(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call PrintLine393_0(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Load232_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add68_4(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call SubTotal65_36(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call LoadAll444_31(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub LoadAll232_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal2_15(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Add425_19(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call LoadAll326_17(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function Print232_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine395_10(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Load375_15(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Print0_8(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub PrintLine232_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem21_28(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Print233_3(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Add408_24(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub Find232_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add268_20(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call PrintLine100_5(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Load77_25(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function FindNext232_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load83_19(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call AddItem214_15(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Find15_7(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Add232_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find435_7(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call SubTotal376_1(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Sub69_18(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub AddItem232_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem332_5(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call LoadAll399_28(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Find413_29(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function Address232_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address12_26(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Total421_15(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Sub276_27(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Sub232_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address308_6(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call FindNext452_39(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call SubTotal440_21(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub Total232_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll325_6(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Address53_33(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call SubTotal5_12(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function SubTotal232_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address57_29(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Address318_32(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Print253_7(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Load232_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find151_3(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Load423_3(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Total452_8(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub LoadAll232_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print2_30(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Load4_38(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Sub168_15(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function Print232_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load122_4(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Print66_14(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call LoadAll385_6(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub PrintLine232_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll275_32(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call FindNext166_13(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call LoadAll453_10(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub Find232_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext249_26(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Sub453_18(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Add18_6(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function FindNext232_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print5_15(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call PrintLine465_36(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call SubTotal351_38(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Add232_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine168_21(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Total279_25(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call PrintLine148_5(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub AddItem232_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll313_30(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call FindNext358_13(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Total255_25(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function Address232_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address338_24(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call PrintLine337_32(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call LoadAll463_12(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Sub232_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total27_25(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Find35_35(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call LoadAll315_4(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub Total232_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext242_33(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Add231_21(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call Load173_13(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Public Function SubTotal232_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add243_9(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Sub388_11(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call PrintLine405_36(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Function
Sub Load232_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub228_15(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Sub389_34(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call SubTotal71_6(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
Private Sub LoadAll232_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem113_20(i) ' calls another
    total = total + x * 1 + Counter232
    total = total + x * 2 + Counter232
    total = total + x * 3 + Counter232
    Call Total417_7(i) ' calls another
    total = total + x * 5 + Counter232
    total = total + x * 6 + Counter232
    total = total + x * 7 + Counter232
    Call LoadAll495_28(i) ' calls another
    total = total + x * 9 + Counter232
    total = total + x * 10 + Counter232
    total = total + x * 11 + Counter232
End Sub
