Attribute VB_Name = "Module217"
Option Explicit
Declare Function GetTick217& Lib "kernel32" ()
Global Counter217 As Long
Global Const LIMIT217 = 100 ' upper bound
Private Sub AddItem217_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub443_4(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call FindNext359_0(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call AddItem325_24(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function Address217_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find81_25(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Total459_37(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call AddItem93_28(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Sub217_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll433_18(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Sub330_33(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Find388_30(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub Total217_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal487_10(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Total223_21(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call AddItem1_12(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function SubTotal217_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext166_37(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Address185_21(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Total417_19(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Load217_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address216_26(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Total487_33(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Sub323_28(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub LoadAll217_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub394_17(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call PrintLine421_32(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Address48_26(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function Print217_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load473_1(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Find328_6(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Add214_14(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub PrintLine217_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine474_27(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Address73_1(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call PrintLine239_10(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub Find217_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext12_23(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call AddItem314_11(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Total438_34(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function FindNext217_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem33_16(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Find0_34(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Sub84_15(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Add217_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total120_28(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call FindNext53_18(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Total447_1(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub AddItem217_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add25_35(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Address362_24(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Print170_6(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function Address217_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub143_16(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Total394_30(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Print22_34(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Sub217_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total112_0(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call PrintLine252_21(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Load114_24(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub Total217_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal307_34(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Load246_36(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call PrintLine239_22(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function SubTotal217_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll480_7(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Load248_22(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call FindNext198_17(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Load217_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine104_25(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Total127_9(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Sub1_2(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub LoadAll217_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address178_16(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call AddItem97_0(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Total4_24(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function Print217_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub400_35(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Print232_4(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call AddItem36_25(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub PrintLine217_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print77_15(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Address339_35(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call SubTotal318_23(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub Find217_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll394_33(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call LoadAll343_24(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call PrintLine46_35(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function FindNext217_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext20_3(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call AddItem219_10(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call AddItem327_34(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Add217_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub136_11(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Print185_3(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Total406_18(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub AddItem217_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total441_7(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Sub174_9(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Add29_7(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function Address217_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address397_25(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Find441_25(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Sub127_20(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Sub217_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub402_9(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call SubTotal424_13(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Add229_35(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub Total217_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub425_10(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call SubTotal50_3(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Add479_25(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function SubTotal217_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext449_18(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call FindNext309_26(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Print410_30(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Load217_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add191_25(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Add215_1(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Load263_19(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub LoadAll217_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem427_30(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Find346_0(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call AddItem361_36(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function Print217_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find81_25(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Add294_6(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Load261_9(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub PrintLine217_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find427_39(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Sub458_37(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Add168_36(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub Find217_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext51_20(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call FindNext154_13(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call AddItem46_27(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function FindNext217_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total40_0(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call AddItem416_29(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call AddItem148_9(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Add217_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print161_15(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Total119_5(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call FindNext495_8(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub AddItem217_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext371_36(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call LoadAll313_30(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call AddItem290_35(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Public Function Address217_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add244_8(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call AddItem46_27(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Load28_2(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Function
Sub Sub217_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load63_39(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call AddItem336_25(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call Add117_27(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
Private Sub Total217_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine201_0(i) ' calls another
    total = total + x * 1 + Counter217
    total = total + x * 2 + Counter217
    total = total + x * 3 + Counter217
    Call Total359_17(i) ' calls another
    total = total + x * 5 + Counter217
    total = total + x * 6 + Counter217
    total = total + x * 7 + Counter217
    Call PrintLine117_12(i) ' calls another
    total = total + x * 9 + Counter217
    total = total + x * 10 + Counter217
    total = total + x * 11 + Counter217
End Sub
