Attribute VB_Name = "Module153"
Option Explicit
Declare Function GetTick153& Lib "kernel32" ()
Global Counter153 As Long
Global Const LIMIT153 = 100 ' upper bound
Private Sub PrintLine153_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext333_14(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call PrintLine164_25(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Find36_34(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function Find153_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem16_33(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Add393_27(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Load485_37(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub FindNext153_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll123_4(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Total193_39(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Find212_26(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Add153_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext105_38(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Print423_5(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call AddItem50_23(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function AddItem153_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext73_10(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Total424_0(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call FindNext392_39(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub Address153_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext497_18(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call AddItem113_8(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Sub359_16(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Sub153_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub380_31(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Find278_20(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Total79_9(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function Total153_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print46_34(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call SubTotal437_12(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Total214_18(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub SubTotal153_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine182_31(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Total424_36(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call AddItem353_8(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Load153_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext424_7(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call FindNext54_29(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Sub211_20(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function LoadAll153_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load407_31(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Print173_27(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call SubTotal42_35(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub Print153_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print322_10(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Print489_35(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call PrintLine485_28(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub PrintLine153_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add160_32(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call SubTotal286_7(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call SubTotal242_39(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function Find153_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub370_5(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Total389_23(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Sub254_37(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub FindNext153_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll89_38(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Find344_2(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call FindNext467_12(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Add153_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load106_32(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call LoadAll210_1(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Load94_8(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function AddItem153_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal313_16(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Find19_15(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call SubTotal49_4(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub Address153_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine320_1(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call FindNext358_37(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Sub407_4(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Sub153_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load419_7(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call FindNext145_10(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Address375_11(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function Total153_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal134_3(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call PrintLine277_8(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Total320_32(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub SubTotal153_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print247_13(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Sub312_27(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call LoadAll464_23(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Load153_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load368_22(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call AddItem141_4(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call FindNext20_3(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function LoadAll153_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load449_1(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call FindNext473_30(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call AddItem309_4(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub Print153_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub25_2(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Print120_8(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call FindNext283_28(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub PrintLine153_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load476_10(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call LoadAll84_7(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Load308_22(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function Find153_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine445_8(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call SubTotal210_11(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call FindNext140_39(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub FindNext153_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem256_9(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call SubTotal422_15(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call PrintLine280_5(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Add153_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print487_25(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call SubTotal453_20(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Print491_9(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function AddItem153_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub133_26(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Print354_38(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call AddItem394_15(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub Address153_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal83_18(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Address399_35(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call PrintLine45_24(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Sub153_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print256_28(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Find328_18(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Address40_34(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function Total153_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine453_36(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call AddItem59_2(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Print365_3(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub SubTotal153_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add448_8(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call AddItem109_24(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Load212_22(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Load153_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll455_32(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call SubTotal279_38(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Find459_31(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function LoadAll153_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem303_10(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Total338_26(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call LoadAll242_17(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub Print153_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext141_14(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Add466_38(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Load193_29(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub PrintLine153_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address260_18(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Sub102_33(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Total231_13(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Public Function Find153_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add401_19(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Address173_33(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Load290_4(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Function
Sub FindNext153_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll415_36(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Find307_3(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Total145_3(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
Private Sub Add153_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext55_28(i) ' calls another
    total = total + x * 1 + Counter153
    total = total + x * 2 + Counter153
    total = total + x * 3 + Counter153
    Call Find461_5(i) ' calls another
    total = total + x * 5 + Counter153
    total = total + x * 6 + Counter153
    total = total + x * 7 + Counter153
    Call Total282_10(i) ' calls another
    total = total + x * 9 + Counter153
    total = total + x * 10 + Counter153
    total = total + x * 11 + Counter153
End Sub
