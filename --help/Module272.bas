Attribute VB_Name = "Module272"
Option Explicit
Declare Function GetTick272& Lib "kernel32" ()
Global Counter272 As Long
Global Const LIMIT272 = 100 ' upper bound
Private Sub Print272_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext203_12(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Sub278_1(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call AddItem47_2(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function PrintLine272_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub179_28(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Find212_14(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Total261_19(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub Find272_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total186_34(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Print105_23(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Load138_36(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub FindNext272_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load284_34(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call AddItem499_18(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call LoadAll40_3(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function Add272_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem116_29(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Print406_22(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call LoadAll309_10(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub AddItem272_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine474_39(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Print426_2(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Load79_11(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub Address272_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine460_5(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Add251_1(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Sub302_25(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function Sub272_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext311_12(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Find256_18(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Load305_37(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub Total272_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address345_17(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Load329_25(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call SubTotal289_16(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub SubTotal272_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll165_34(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call PrintLine80_25(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call SubTotal241_16(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function Load272_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll49_18(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call SubTotal262_19(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call LoadAll68_35(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub LoadAll272_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal146_27(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call AddItem231_10(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Total65_23(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub Print272_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total99_1(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Total218_14(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call AddItem173_8(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function PrintLine272_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub17_10(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call AddItem44_5(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call PrintLine123_30(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub Find272_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll11_20(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Sub461_10(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call PrintLine185_28(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub FindNext272_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add496_32(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Sub24_15(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Total446_38(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function Add272_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub238_5(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Load173_25(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Total60_4(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub AddItem272_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem41_20(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call LoadAll400_3(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call FindNext342_5(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub Address272_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address132_2(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Address206_36(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call SubTotal232_1(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function Sub272_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total289_3(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call LoadAll460_27(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Total430_18(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub Total272_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print131_9(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call LoadAll472_39(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Total169_27(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub SubTotal272_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address72_2(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call FindNext353_18(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Total74_2(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function Load272_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine418_11(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Find442_24(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call FindNext445_34(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub LoadAll272_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print291_29(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Sub499_20(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call LoadAll185_26(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub Print272_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find418_36(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Add313_11(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Find286_0(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function PrintLine272_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext54_5(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call PrintLine451_26(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Print419_9(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub Find272_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add14_34(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Print417_35(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Total267_13(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub FindNext272_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load234_24(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call FindNext259_4(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Total275_29(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function Add272_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address39_23(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Address261_5(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call FindNext58_1(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub AddItem272_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add294_18(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Load382_20(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Add189_39(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub Address272_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find395_35(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Load455_19(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Print113_15(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function Sub272_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext391_16(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Load279_15(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Address350_12(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub Total272_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find346_0(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Find142_36(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Sub376_35(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub SubTotal272_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext483_8(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call LoadAll424_3(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Sub348_3(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function Load272_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total98_26(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Find415_15(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Sub215_28(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub LoadAll272_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find497_17(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Total23_5(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call AddItem313_36(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub Print272_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address407_15(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Print59_21(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Print426_38(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Public Function PrintLine272_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext261_26(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call AddItem435_22(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call AddItem433_0(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Function
Sub Find272_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine236_25(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call AddItem149_32(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Find5_17(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
Private Sub FindNext272_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load266_16(i) ' calls another
    total = total + x * 1 + Counter272
    total = total + x * 2 + Counter272
    total = total + x * 3 + Counter272
    Call Print354_2(i) ' calls another
    total = total + x * 5 + Counter272
    total = total + x * 6 + Counter272
    total = total + x * 7 + Counter272
    Call Add390_30(i) ' calls another
    total = total + x * 9 + Counter272
    total = total + x * 10 + Counter272
    total = total + x * 11 + Counter272
End Sub
