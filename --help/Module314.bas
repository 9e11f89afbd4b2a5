Attribute VB_Name = "Module314"
Option Explicit
Declare Function GetTick314& Lib "kernel32" ()
Global Counter314 As Long
Global Const LIMIT314 = 100 ' upper bound
Private Sub Address314_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load109_5(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call FindNext86_21(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Address322_16(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Sub314_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine139_14(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call FindNext201_38(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call LoadAll326_5(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub Total314_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext368_3(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Add97_23(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Add84_36(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub SubTotal314_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find494_20(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call AddItem415_6(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Sub396_15(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Load314_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal113_24(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Load154_32(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call SubTotal452_9(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub LoadAll314_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll483_28(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call FindNext169_34(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Find145_21(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub Print314_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print187_13(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Load353_13(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call AddItem283_6(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function PrintLine314_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total367_9(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call SubTotal303_26(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Find252_22(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub Find314_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add69_39(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Address276_26(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call PrintLine204_9(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub FindNext314_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub37_26(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call LoadAll114_1(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call FindNext457_22(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Add314_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem176_17(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call FindNext201_26(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Load492_6(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub AddItem314_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find140_38(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Print184_28(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Print121_19(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub Address314_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print142_10(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Load265_5(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Find203_23(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Sub314_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll26_17(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call LoadAll334_9(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Find117_13(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub Total314_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add48_12(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Sub262_5(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call PrintLine48_21(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub SubTotal314_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal334_7(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call AddItem311_26(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Add86_10(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Load314_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem147_10(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call PrintLine195_6(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Add23_13(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub LoadAll314_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine156_21(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Print314_30(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call FindNext223_16(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub Print314_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load6_12(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Find65_17(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call PrintLine239_10(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function PrintLine314_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load300_6(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Add17_19(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Total49_3(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub Find314_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem32_29(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Total457_15(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Sub370_17(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub FindNext314_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load52_2(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Sub114_21(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Find434_8(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Add314_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add187_17(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call PrintLine391_38(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Add409_35(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub AddItem314_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine187_14(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call PrintLine413_28(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Address267_23(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub Address314_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add251_37(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Address456_2(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Load111_3(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Sub314_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address137_9(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call FindNext112_19(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call LoadAll221_26(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub Total314_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add267_9(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Total160_0(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Sub455_28(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub SubTotal314_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total98_14(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Total73_15(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call FindNext70_37(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Load314_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine239_34(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call LoadAll495_28(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call SubTotal186_35(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub LoadAll314_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total147_1(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call LoadAll465_34(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Load162_0(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub Print314_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub126_21(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Sub85_26(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call AddItem492_25(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function PrintLine314_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem347_38(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call PrintLine459_6(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Sub251_28(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub Find314_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add162_18(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Add64_32(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Total103_9(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub FindNext314_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine236_25(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Sub352_11(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call PrintLine337_20(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Add314_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub485_10(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call LoadAll472_27(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call AddItem143_2(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub AddItem314_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load495_27(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call FindNext191_24(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call AddItem7_6(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub Address314_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find202_36(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call LoadAll64_15(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call LoadAll440_23(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Public Function Sub314_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem94_3(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call Total176_20(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call Find23_11(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Function
Sub Total314_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll359_20(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call AddItem61_24(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call PrintLine230_19(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
Private Sub SubTotal314_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll121_6(i) ' calls another
    total = total + x * 1 + Counter314
    total = total + x * 2 + Counter314
    total = total + x * 3 + Counter314
    Call FindNext198_29(i) ' calls another
    total = total + x * 5 + Counter314
    total = total + x * 6 + Counter314
    total = total + x * 7 + Counter314
    Call SubTotal179_30(i) ' calls another
    total = total + x * 9 + Counter314
    total = total + x * 10 + Counter314
    total = total + x * 11 + Counter314
End Sub
