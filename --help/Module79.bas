Attribute VB_Name = "Module79"
Option Explicit
Declare Function GetTick79& Lib "kernel32" ()
Global Counter79 As Long
Global Const LIMIT79 = 100 ' upper bound
Private Sub LoadAll79_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address336_2(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call LoadAll275_8(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Sub135_36(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function Print79_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub316_11(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Add85_11(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Add432_24(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub PrintLine79_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total214_6(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Add102_6(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Add319_5(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub Find79_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find394_36(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Load433_29(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call SubTotal65_36(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function FindNext79_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print42_38(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Sub264_15(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call PrintLine300_33(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub Add79_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total204_16(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Find262_36(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call LoadAll71_8(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub AddItem79_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext344_3(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call AddItem195_22(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call AddItem171_34(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function Address79_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address224_18(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Address372_2(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Sub235_32(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub Sub79_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load295_23(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call PrintLine408_21(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call FindNext221_18(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub Total79_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem455_14(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call SubTotal245_12(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Sub304_35(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function SubTotal79_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal284_33(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call PrintLine351_30(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Total191_5(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub Load79_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add399_33(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call SubTotal296_9(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Load53_37(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub LoadAll79_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub202_5(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call AddItem75_22(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call SubTotal195_38(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function Print79_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add14_10(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call LoadAll424_3(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Load410_16(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub PrintLine79_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine56_13(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call PrintLine201_12(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Address390_32(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub Find79_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem154_15(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call AddItem473_8(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call FindNext338_9(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function FindNext79_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal463_34(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Add447_9(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call FindNext429_38(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub Add79_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find70_12(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Find330_16(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call PrintLine114_3(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub AddItem79_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub162_9(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call SubTotal260_9(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Sub111_24(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function Address79_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem102_19(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call SubTotal179_30(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call PrintLine86_31(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub Sub79_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find404_2(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Total489_31(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Find170_20(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub Total79_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find81_37(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Add74_34(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Add115_5(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function SubTotal79_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find398_8(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call AddItem257_20(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call AddItem330_19(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub Load79_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print1_19(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call AddItem382_3(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Find482_32(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub LoadAll79_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address105_17(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Sub341_10(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call AddItem459_10(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function Print79_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load225_9(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call FindNext441_2(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call SubTotal351_38(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub PrintLine79_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print7_1(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Find227_35(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Print421_7(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub Find79_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add142_38(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call FindNext358_25(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Find91_3(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function FindNext79_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print61_7(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call FindNext167_12(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call FindNext368_27(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub Add79_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total250_6(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Load454_8(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Add379_29(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub AddItem79_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine266_31(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call FindNext213_2(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Sub471_12(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function Address79_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total425_23(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call LoadAll287_32(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Sub396_15(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub Sub79_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total120_28(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call SubTotal99_38(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Add11_37(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub Total79_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print241_7(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Sub205_2(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call AddItem426_31(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function SubTotal79_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine34_11(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call FindNext202_25(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Sub6_9(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub Load79_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address177_17(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Add408_12(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Total7_9(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub LoadAll79_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll499_24(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Sub40_35(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Add366_18(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Public Function Print79_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find297_13(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Total475_21(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Address211_19(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Function
Sub PrintLine79_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll409_6(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Address305_9(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call AddItem322_15(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
Private Sub Find79_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add110_22(i) ' calls another
    total = total + x * 1 + Counter79
    total = total + x * 2 + Counter79
    total = total + x * 3 + Counter79
    Call Total265_3(i) ' calls another
    total = total + x * 5 + Counter79
    total = total + x * 6 + Counter79
    total = total + x * 7 + Counter79
    Call Total3_13(i) ' calls another
    total = total + x * 9 + Counter79
    total = total + x * 10 + Counter79
    total = total + x * 11 + Counter79
End Sub
