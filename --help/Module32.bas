Attribute VB_Name = "Module32"
Option Explicit
Declare Function GetTick32& Lib "kernel32" ()
Global Counter32 As Long
Global Const LIMIT32 = 100 ' upper bound
Private Sub Print32_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem479_14(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Print65_3(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Print342_14(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function PrintLine32_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load406_32(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Find126_16(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call FindNext14_9(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub Find32_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal125_12(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call FindNext466_13(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call LoadAll0_31(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub FindNext32_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total269_23(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Address453_29(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Total125_35(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function Add32_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address460_10(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call LoadAll329_26(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call SubTotal355_34(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub AddItem32_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find127_39(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Add202_14(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Sub426_21(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub Address32_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add190_26(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call LoadAll243_4(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Load367_11(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function Sub32_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub236_19(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Print141_35(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call LoadAll197_38(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub Total32_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print449_3(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call FindNext36_35(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Print436_28(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub SubTotal32_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal318_35(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call AddItem371_26(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call PrintLine387_6(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function Load32_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem42_19(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call PrintLine139_26(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Print189_23(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub LoadAll32_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print310_34(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Find219_19(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Print97_19(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub Print32_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address152_30(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Address435_35(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Find210_4(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function PrintLine32_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total87_37(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Sub147_36(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call AddItem343_30(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub Find32_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add179_1(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Sub127_20(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call AddItem51_10(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub FindNext32_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print309_35(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Address4_10(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Total46_18(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function Add32_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal472_25(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Add491_13(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call SubTotal233_12(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub AddItem32_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll55_0(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Print76_4(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call PrintLine381_36(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub Address32_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total129_31(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Load5_13(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call AddItem146_11(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function Sub32_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal19_34(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call AddItem265_0(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Load384_18(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub Total32_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total62_2(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Print454_34(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Total241_39(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub SubTotal32_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address203_15(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Find300_22(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Find344_14(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function Load32_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub177_18(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call AddItem372_1(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Load378_24(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub LoadAll32_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add120_12(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Sub487_32(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call PrintLine441_24(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub Print32_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address494_0(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Add97_35(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Address441_17(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function PrintLine32_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal395_18(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call PrintLine180_21(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Add468_12(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub Find32_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem232_33(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Sub89_10(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Total174_22(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub FindNext32_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub254_13(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call LoadAll476_11(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call PrintLine134_31(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function Add32_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load211_35(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call PrintLine386_31(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Address63_35(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub AddItem32_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add42_30(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Find465_37(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call SubTotal317_24(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub Address32_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total300_4(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call LoadAll265_30(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call PrintLine69_24(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function Sub32_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal196_13(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Address318_20(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call PrintLine80_25(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub Total32_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total306_22(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Find150_28(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call SubTotal267_2(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub SubTotal32_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find8_38(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Find133_21(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call LoadAll46_9(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function Load32_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext230_33(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call SubTotal263_6(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call LoadAll47_8(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub LoadAll32_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub388_23(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Print271_1(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Load272_22(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub Print32_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load461_13(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call AddItem123_10(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Find149_17(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Public Function PrintLine32_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address337_37(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Sub206_13(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Print285_23(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Function
Sub Find32_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal235_34(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Address40_34(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Print403_13(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
Private Sub FindNext32_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll437_14(i) ' calls another
    total = total + x * 1 + Counter32
    total = total + x * 2 + Counter32
    total = total + x * 3 + Counter32
    Call Load240_30(i) ' calls another
    total = total + x * 5 + Counter32
    total = total + x * 6 + Counter32
    total = total + x * 7 + Counter32
    Call Find156_34(i) ' calls another
    total = total + x * 9 + Counter32
    total = total + x * 10 + Counter32
    total = total + x * 11 + Counter32
End Sub
