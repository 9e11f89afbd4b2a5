Attribute VB_Name = "Module489"
Option Explicit
Declare Function GetTick489& Lib "kernel32" ()
Global Counter489 As Long
Global Const LIMIT489 = 100 ' upper bound
Private Sub PrintLine489_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total198_10(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Find476_38(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Print35_9(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function Find489_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem331_18(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Address332_30(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call PrintLine147_18(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub FindNext489_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find365_5(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call AddItem267_10(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Load155_19(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Add489_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll319_0(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Add492_0(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call AddItem56_17(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function AddItem489_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem242_23(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Add455_37(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Total329_35(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub Address489_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print235_13(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Load457_17(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Address160_22(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Sub489_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll258_13(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call FindNext402_5(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Print6_26(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function Total489_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal10_7(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call FindNext294_29(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Load202_32(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub SubTotal489_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine2_19(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call FindNext381_2(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call LoadAll280_3(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Load489_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub264_15(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Sub85_38(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Address27_35(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function LoadAll489_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext122_9(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Add223_5(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call SubTotal449_24(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub Print489_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal456_17(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call SubTotal140_33(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call PrintLine346_35(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub PrintLine489_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem301_0(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Print199_25(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Load264_30(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function Find489_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll248_23(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call PrintLine172_5(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Sub423_24(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub FindNext489_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext323_36(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Load166_20(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Add281_19(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Add489_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add404_28(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Sub486_21(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call FindNext54_29(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function AddItem489_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print78_26(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call PrintLine233_28(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Add269_7(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub Address489_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem382_27(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Sub383_16(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call FindNext76_19(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Sub489_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal428_9(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Total259_9(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call SubTotal95_18(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function Total489_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total448_24(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call AddItem55_6(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call FindNext83_24(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub SubTotal489_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address260_30(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Sub332_19(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call SubTotal75_14(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Load489_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total434_26(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call PrintLine340_29(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Sub354_9(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function LoadAll489_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll222_1(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call FindNext224_39(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Load59_7(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub Print489_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print195_5(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call FindNext433_10(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Load246_24(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub PrintLine489_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine444_9(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call LoadAll53_2(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call FindNext220_7(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function Find489_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext299_0(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Sub65_22(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Load401_25(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub FindNext489_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address89_9(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Add386_10(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call PrintLine78_3(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Add489_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub30_21(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call AddItem211_30(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call LoadAll85_30(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function AddItem489_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub54_9(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call SubTotal130_31(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Total63_1(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub Address489_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem206_23(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Add294_30(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call LoadAll108_19(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Sub489_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem117_16(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call PrintLine289_8(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call AddItem51_34(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function Total489_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal263_30(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Sub105_6(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call AddItem46_15(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub SubTotal489_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total271_33(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Total63_1(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call AddItem275_14(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Load489_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address392_30(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call AddItem45_4(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Total257_23(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function LoadAll489_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add333_39(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call FindNext460_31(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Add159_33(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub Print489_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal413_36(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call FindNext351_32(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Load341_37(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub PrintLine489_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub112_11(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Sub229_26(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Add295_17(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Public Function Find489_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print440_12(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Total123_37(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Print79_37(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Function
Sub FindNext489_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll368_23(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call PrintLine43_38(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call Load426_12(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
Private Sub Add489_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address482_12(i) ' calls another
    total = total + x * 1 + Counter489
    total = total + x * 2 + Counter489
    total = total + x * 3 + Counter489
    Call Load447_3(i) ' calls another
    total = total + x * 5 + Counter489
    total = total + x * 6 + Counter489
    total = total + x * 7 + Counter489
    Call SubTotal15_38(i) ' calls another
    total = total + x * 9 + Counter489
    total = total + x * 10 + Counter489
    total = total + x * 11 + Counter489
End Sub
