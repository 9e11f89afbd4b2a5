Attribute VB_Name = "Module169"
Option Explicit
Declare Function GetTick169& Lib "kernel32" ()
Global Counter169 As Long
Global Const LIMIT169 = 100 ' upper bound
Private Sub AddItem169_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine12_9(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call SubTotal78_11(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call LoadAll334_21(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function Address169_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll379_12(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call AddItem240_25(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Add175_17(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Sub169_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem17_8(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Sub266_25(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Find344_14(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub Total169_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem108_13(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call AddItem300_25(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call AddItem317_8(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function SubTotal169_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print71_33(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call FindNext307_28(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Total143_5(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Load169_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load172_14(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Print5_27(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Address288_2(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub LoadAll169_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find285_13(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call FindNext439_28(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call LoadAll465_34(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function Print169_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext224_3(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Address374_12(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call FindNext98_21(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub PrintLine169_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load436_14(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call SubTotal224_9(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Add75_21(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub Find169_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll41_26(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Sub75_24(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call FindNext380_3(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function FindNext169_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add250_2(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Total0_16(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Sub126_33(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Add169_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load362_16(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Sub204_39(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call SubTotal22_31(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub AddItem169_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal268_25(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Sub433_38(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Print256_16(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function Address169_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub171_36(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Find220_30(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Add169_23(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Sub169_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address407_15(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call PrintLine288_33(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call AddItem491_26(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub Total169_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll448_39(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call SubTotal128_9(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Load176_34(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function SubTotal169_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine47_22(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call LoadAll348_19(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Total296_20(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Load169_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add60_24(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call LoadAll427_36(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Address422_24(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub LoadAll169_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem179_2(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Add44_16(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call AddItem380_17(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function Print169_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total377_35(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Address197_9(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Total259_21(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub PrintLine169_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print308_36(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Find412_30(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call FindNext451_16(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub Find169_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext272_39(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call AddItem173_8(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Sub103_8(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function FindNext169_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub156_27(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call LoadAll368_35(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Find24_10(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Add169_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem401_32(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call AddItem178_3(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Total393_7(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub AddItem169_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal398_15(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Address447_23(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Address159_35(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function Address169_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add209_7(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call AddItem2_23(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Print215_21(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Sub169_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address170_24(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call SubTotal403_34(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Print210_38(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub Total169_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem67_30(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Total128_8(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Find154_24(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function SubTotal169_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem275_38(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Address131_39(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call AddItem166_3(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Load169_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext103_28(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call AddItem47_38(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Address481_25(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub LoadAll169_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine283_2(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call SubTotal390_11(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Address52_10(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function Print169_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load450_12(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Total355_33(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Address167_39(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub PrintLine169_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub105_30(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Address368_18(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call FindNext208_31(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub Find169_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add319_29(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Add41_19(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Sub377_10(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function FindNext169_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print327_5(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Sub88_35(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Add413_7(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Add169_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find368_14(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Find90_4(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Find468_22(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub AddItem169_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal217_16(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call FindNext120_23(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Total161_23(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Public Function Address169_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine268_29(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call SubTotal128_33(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Sub159_12(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Function
Sub Sub169_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll316_15(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call Load371_31(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call Load227_19(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
Private Sub Total169_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load492_18(i) ' calls another
    total = total + x * 1 + Counter169
    total = total + x * 2 + Counter169
    total = total + x * 3 + Counter169
    Call SubTotal76_13(i) ' calls another
    total = total + x * 5 + Counter169
    total = total + x * 6 + Counter169
    total = total + x * 7 + Counter169
    Call LoadAll345_10(i) ' calls another
    total = total + x * 9 + Counter169
    total = total + x * 10 + Counter169
    total = total + x * 11 + Counter169
End Sub
