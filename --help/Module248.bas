Attribute VB_Name = "Module248"
Option Explicit
Declare Function GetTick248& Lib "kernel32" ()
Global Counter248 As Long
Global Const LIMIT248 = 100 ' upper bound
Private Sub Print248_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address280_22(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call AddItem83_26(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Load424_26(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function PrintLine248_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print41_3(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Load102_36(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Sub490_17(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub Find248_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext245_30(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Print294_14(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Print474_26(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub FindNext248_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll486_25(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Find490_24(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call PrintLine95_34(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function Add248_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address418_4(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call PrintLine379_38(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call AddItem380_29(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub AddItem248_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem154_3(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call AddItem150_7(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Load345_21(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub Address248_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll251_8(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Address241_25(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Load355_35(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function Sub248_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add58_26(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Total289_3(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Address81_5(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub Total248_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load270_12(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call FindNext154_13(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call AddItem360_25(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub SubTotal248_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print364_16(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Add185_7(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Total93_19(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function Load248_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load87_27(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call SubTotal293_24(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Sub425_10(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub LoadAll248_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print348_8(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call FindNext465_38(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Find11_23(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub Print248_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load150_24(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call PrintLine474_3(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call LoadAll395_20(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function PrintLine248_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add229_35(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Print82_34(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Add470_10(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub Find248_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add414_18(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call PrintLine313_32(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call PrintLine236_13(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub FindNext248_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine112_5(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Print342_38(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call AddItem239_26(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function Add248_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load146_16(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Add406_14(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call SubTotal51_2(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub AddItem248_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print378_26(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call FindNext475_28(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call LoadAll319_36(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub Address248_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find406_24(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Load370_32(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call AddItem47_2(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function Sub248_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine181_32(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call AddItem331_18(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call SubTotal372_29(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub Total248_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load360_18(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Address476_6(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Total242_14(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub SubTotal248_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print60_32(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Find138_4(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Print349_7(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function Load248_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem289_36(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Sub253_14(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Load494_16(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub LoadAll248_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem89_8(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call PrintLine490_23(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Find348_10(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub Print248_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll133_6(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call FindNext37_22(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call LoadAll355_0(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function PrintLine248_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem62_23(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Total358_6(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call AddItem261_4(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub Find248_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal37_4(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Sub424_23(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call AddItem50_11(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub FindNext248_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print401_3(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Total369_7(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Total12_16(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function Add248_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add372_0(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Sub226_5(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call SubTotal401_36(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub AddItem248_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext499_16(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call AddItem292_9(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Find229_33(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub Address248_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll101_38(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call PrintLine450_27(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Load362_4(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function Sub248_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext381_26(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Add374_22(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Add453_3(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub Total248_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext236_27(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call LoadAll59_20(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Load38_28(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub SubTotal248_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print329_39(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call PrintLine492_21(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Total181_27(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function Load248_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem301_0(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call AddItem126_31(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Address189_17(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub LoadAll248_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add443_1(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Load102_24(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Print416_0(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub Print248_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address343_19(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call SubTotal432_29(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Load435_15(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Public Function PrintLine248_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal216_17(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call PrintLine314_19(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call Sub219_36(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Function
Sub Find248_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print424_16(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call AddItem172_9(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call SubTotal134_15(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
Private Sub FindNext248_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address307_19(i) ' calls another
    total = total + x * 1 + Counter248
    total = total + x * 2 + Counter248
    total = total + x * 3 + Counter248
    Call Load362_28(i) ' calls another
    total = total + x * 5 + Counter248
    total = total + x * 6 + Counter248
    total = total + x * 7 + Counter248
    Call SubTotal478_31(i) ' calls another
    total = total + x * 9 + Counter248
    total = total + x * 10 + Counter248
    total = total + x * 11 + Counter248
End Sub
