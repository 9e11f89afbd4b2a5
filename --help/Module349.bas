Attribute VB_Name = "Module349"
Option Explicit
Declare Function GetTick349& Lib "kernel32" ()
Global Counter349 As Long
Global Const LIMIT349 = 100 ' upper bound
Private Sub AddItem349_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem289_36(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call LoadAll350_17(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Print240_32(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function Address349_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load10_32(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call SubTotal243_26(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call SubTotal395_18(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Sub349_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext273_38(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call PrintLine46_11(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call LoadAll495_16(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub Total349_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal224_9(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call FindNext221_30(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Total86_38(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function SubTotal349_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find141_37(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call PrintLine472_17(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call FindNext268_7(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Load349_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add388_32(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Load317_37(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call AddItem428_29(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub LoadAll349_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add46_14(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call AddItem346_39(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Find44_26(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function Print349_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address119_3(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Find266_8(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call AddItem318_19(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub PrintLine349_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext302_21(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Total66_10(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call AddItem422_11(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub Find349_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address40_34(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call SubTotal218_27(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call FindNext32_15(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function FindNext349_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total323_5(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Print36_32(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call SubTotal460_25(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Add349_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal20_9(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Load401_25(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call SubTotal234_11(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub AddItem349_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub379_32(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Find242_32(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Load104_22(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function Address349_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal127_10(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Load438_24(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Find445_21(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Sub349_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print332_36(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Sub440_7(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call LoadAll85_6(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub Total349_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal285_32(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Print271_25(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Load340_14(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function SubTotal349_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print39_5(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Sub350_13(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call SubTotal417_8(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Load349_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print73_7(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Address160_34(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Print19_1(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub LoadAll349_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext353_30(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call PrintLine262_11(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Sub170_13(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function Print349_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal256_37(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call SubTotal470_27(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call AddItem282_19(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub PrintLine349_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total211_33(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Address361_37(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call FindNext0_11(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub Find349_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine164_1(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Total362_14(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Find299_11(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function FindNext349_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find218_8(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call SubTotal438_11(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call LoadAll442_33(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Add349_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load184_2(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call FindNext179_12(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call SubTotal223_10(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub AddItem349_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine103_38(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Address190_16(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Add79_5(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function Address349_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub269_10(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call AddItem293_32(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Find366_28(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Sub349_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total154_18(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call SubTotal113_36(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Sub0_15(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub Total349_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find210_4(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Sub327_12(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call SubTotal338_3(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function SubTotal349_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total476_20(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Load376_14(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call FindNext93_14(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Load349_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine19_26(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Address188_18(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Print55_1(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub LoadAll349_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add202_2(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call AddItem190_27(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Print399_17(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function Print349_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem303_10(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Total481_3(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call AddItem351_22(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub PrintLine349_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load408_18(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call FindNext469_22(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Total43_9(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub Find349_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total494_14(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Address97_13(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call SubTotal410_3(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function FindNext349_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add453_27(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call SubTotal493_4(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Total205_27(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Add349_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print329_27(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Print270_38(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call PrintLine212_13(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub AddItem349_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub54_21(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Address11_3(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Address469_1(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Public Function Address349_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find497_5(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call FindNext274_13(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call FindNext179_24(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Function
Sub Sub349_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub356_31(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call SubTotal14_3(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call SubTotal453_20(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
Private Sub Total349_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem216_13(i) ' calls another
    total = total + x * 1 + Counter349
    total = total + x * 2 + Counter349
    total = total + x * 3 + Counter349
    Call Find292_18(i) ' calls another
    total = total + x * 5 + Counter349
    total = total + x * 6 + Counter349
    total = total + x * 7 + Counter349
    Call Add138_30(i) ' calls another
    total = total + x * 9 + Counter349
    total = total + x * 10 + Counter349
    total = total + x * 11 + Counter349
End Sub
