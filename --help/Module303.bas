Attribute VB_Name = "Module303"
Option Explicit
Declare Function GetTick303& Lib "kernel32" ()
Global Counter303 As Long
Global Const LIMIT303 = 100 ' upper bound
Private Sub Sub303_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find228_34(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Find462_4(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call PrintLine396_9(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function Total303_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address359_3(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Print42_2(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call PrintLine209_16(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub SubTotal303_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load17_37(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Address276_26(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Find372_10(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Load303_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add424_32(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call PrintLine354_27(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Print239_21(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function LoadAll303_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print85_7(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call PrintLine22_23(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call FindNext190_1(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub Print303_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add1_35(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call SubTotal446_15(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Sub59_28(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub PrintLine303_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext56_3(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Find467_23(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call AddItem473_20(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function Find303_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find229_33(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call AddItem108_25(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call AddItem349_36(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub FindNext303_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load69_33(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Total122_2(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call LoadAll494_29(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Add303_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext199_28(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Load297_33(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Print302_18(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function AddItem303_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem59_14(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call LoadAll320_11(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call PrintLine41_4(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub Address303_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal348_29(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Print304_16(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Address277_37(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Sub303_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add88_32(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Find360_10(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Find302_8(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function Total303_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print28_4(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call PrintLine242_19(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call PrintLine433_20(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub SubTotal303_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext385_34(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Print244_16(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Find410_8(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Load303_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find29_5(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call SubTotal223_22(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Print33_35(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function LoadAll303_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal306_35(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call PrintLine290_7(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Print436_4(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub Print303_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total187_21(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Total204_28(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Load32_10(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub PrintLine303_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal112_25(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call SubTotal12_17(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call SubTotal163_34(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function Find303_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem380_5(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Load74_4(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call AddItem475_6(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub FindNext303_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal275_18(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Print69_35(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Add340_32(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Add303_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load435_39(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call PrintLine64_5(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Total137_11(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function AddItem303_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add119_37(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call AddItem458_35(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Add153_27(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub Address303_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll112_27(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call LoadAll47_32(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call FindNext206_9(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Sub303_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address348_14(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Sub465_6(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call PrintLine38_7(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function Total303_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll292_27(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Load286_20(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call AddItem45_28(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub SubTotal303_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add155_1(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Add434_10(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Total483_25(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Load303_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add181_35(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Load211_23(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call AddItem463_18(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function LoadAll303_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub230_37(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Load138_24(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Total65_35(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub Print303_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem156_1(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call LoadAll122_5(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Total133_39(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub PrintLine303_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem304_21(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Load402_24(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call SubTotal219_14(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function Find303_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find356_38(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call PrintLine429_24(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Load154_8(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub FindNext303_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine201_36(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Load320_22(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Find475_39(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Add303_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll300_19(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call PrintLine339_6(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Total455_5(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function AddItem303_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem134_23(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Sub123_36(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call LoadAll357_10(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub Address303_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext333_38(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call LoadAll27_16(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Total111_37(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Sub303_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext377_6(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call AddItem289_24(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Sub102_9(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Public Function Total303_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll74_17(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Print111_5(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Load365_37(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Function
Sub SubTotal303_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub239_16(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Address266_36(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call FindNext355_28(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
Private Sub Load303_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll129_34(i) ' calls another
    total = total + x * 1 + Counter303
    total = total + x * 2 + Counter303
    total = total + x * 3 + Counter303
    Call Address338_24(i) ' calls another
    total = total + x * 5 + Counter303
    total = total + x * 6 + Counter303
    total = total + x * 7 + Counter303
    Call Load414_24(i) ' calls another
    total = total + x * 9 + Counter303
    total = total + x * 10 + Counter303
    total = total + x * 11 + Counter303
End Sub
