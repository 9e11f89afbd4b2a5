Attribute VB_Name = "Module34"
Option Explicit
Declare Function GetTick34& Lib "kernel32" ()
Global Counter34 As Long
Global Const LIMIT34 = 100 ' upper bound
Private Sub Find34_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address144_14(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Sub428_31(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Sub74_37(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function FindNext34_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll316_15(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call AddItem386_11(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Address404_18(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Add34_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll352_39(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Sub39_0(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Load192_6(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub AddItem34_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find28_18(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Print440_24(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call SubTotal244_25(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function Address34_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load425_13(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Sub392_19(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call AddItem196_21(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Sub34_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem468_13(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Total223_21(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call FindNext189_26(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub Total34_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine19_14(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call PrintLine481_8(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Sub273_6(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function SubTotal34_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem382_27(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Print425_27(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Sub414_9(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Load34_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub112_35(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Total400_0(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Address349_1(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub LoadAll34_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll174_25(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call FindNext244_7(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call PrintLine279_18(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function Print34_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print368_24(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Load446_28(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Total0_16(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub PrintLine34_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print411_17(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Sub247_20(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call SubTotal386_27(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub Find34_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem363_22(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call SubTotal14_27(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Find260_14(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function FindNext34_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load323_31(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Total66_34(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call FindNext430_1(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Add34_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem216_13(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Sub491_28(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Find295_3(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub AddItem34_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total150_10(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call PrintLine100_17(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Add436_20(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function Address34_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address458_12(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Add312_12(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call SubTotal413_12(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Sub34_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub351_36(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call FindNext344_27(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Print204_32(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub Total34_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal41_24(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Load148_2(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Find89_5(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function SubTotal34_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem163_30(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call SubTotal23_18(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Add245_31(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Load34_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub36_39(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Find394_36(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call PrintLine147_6(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub LoadAll34_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext206_33(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call FindNext373_34(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Add385_23(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function Print34_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find237_1(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call SubTotal438_35(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Total29_23(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub PrintLine34_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll337_6(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call LoadAll433_18(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Load5_1(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub Find34_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load481_5(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Add251_1(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call AddItem477_28(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function FindNext34_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print145_19(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Sub362_1(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call PrintLine210_3(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Add34_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find189_25(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call SubTotal278_15(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Find276_22(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub AddItem34_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add18_6(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Add181_11(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Add278_34(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function Address34_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem373_36(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call FindNext317_6(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Load290_4(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Sub34_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find77_29(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Find265_9(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call AddItem284_5(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub Total34_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll369_34(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call PrintLine127_14(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Find431_11(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function SubTotal34_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub203_4(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Sub210_33(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call SubTotal144_17(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Load34_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find109_33(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Find394_12(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Sub148_23(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub LoadAll34_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal63_2(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Find490_24(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Total15_25(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function Print34_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load143_7(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Address292_34(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Address241_37(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub PrintLine34_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem399_22(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call SubTotal377_12(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call PrintLine54_15(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub Find34_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total164_20(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Total211_33(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call LoadAll475_12(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Public Function FindNext34_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print4_16(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call PrintLine69_24(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call Add309_15(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Function
Sub Add34_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine425_16(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Sub414_9(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call AddItem346_3(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
Private Sub AddItem34_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine348_21(i) ' calls another
    total = total + x * 1 + Counter34
    total = total + x * 2 + Counter34
    total = total + x * 3 + Counter34
    Call Load125_13(i) ' calls another
    total = total + x * 5 + Counter34
    total = total + x * 6 + Counter34
    total = total + x * 7 + Counter34
    Call SubTotal326_27(i) ' calls another
    total = total + x * 9 + Counter34
    total = total + x * 10 + Counter34
    total = total + x * 11 + Counter34
End Sub
