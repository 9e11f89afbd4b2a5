Attribute VB_Name = "Module14"
Option Explicit
Declare Function GetTick14& Lib "kernel32" ()
Global Counter14 As Long
Global Const LIMIT14 = 100 ' upper bound
Private Sub Address14_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total100_12(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Load360_6(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Find260_14(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Sub14_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem342_7(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call FindNext371_24(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call AddItem317_8(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub Total14_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total409_15(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call FindNext400_31(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Print173_15(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub SubTotal14_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add0_24(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Total449_35(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call FindNext463_28(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Load14_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add139_17(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call LoadAll20_23(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call LoadAll86_5(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub LoadAll14_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address361_25(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Sub144_27(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Load184_2(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub Print14_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add266_22(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call SubTotal275_6(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call FindNext429_26(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function PrintLine14_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll257_14(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call FindNext91_4(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call FindNext459_32(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub Find14_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add206_34(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Load426_36(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Add148_8(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub FindNext14_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext104_39(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Total300_4(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call AddItem15_10(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Add14_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll360_31(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Find267_31(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call SubTotal50_3(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub AddItem14_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem160_33(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call FindNext68_15(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call PrintLine167_22(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub Address14_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal172_13(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Address68_6(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call PrintLine170_31(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Sub14_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find377_29(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call LoadAll495_16(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Address323_15(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub Total14_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print379_13(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Total245_23(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Total457_15(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub SubTotal14_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal139_22(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Sub181_14(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Print187_37(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Load14_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub249_6(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Address203_27(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Load295_11(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub LoadAll14_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load107_7(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call LoadAll161_26(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call LoadAll24_19(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub Print14_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem38_35(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Address226_28(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Total456_16(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function PrintLine14_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal20_33(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Total401_23(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Total75_37(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub Find14_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll114_1(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Address344_30(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Add387_33(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub FindNext14_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll221_2(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call SubTotal75_26(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Add466_26(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Add14_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print27_5(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Add121_23(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call PrintLine115_26(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub AddItem14_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext72_23(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call SubTotal283_10(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call SubTotal117_20(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub Address14_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print275_9(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call LoadAll477_10(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Find359_23(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Sub14_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find240_22(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Add219_33(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Sub465_18(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub Total14_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal26_39(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call PrintLine339_30(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Print224_12(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub SubTotal14_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext105_2(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call SubTotal260_21(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Load125_1(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Load14_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem291_10(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Total362_14(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call AddItem114_19(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub LoadAll14_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem395_26(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Address219_11(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call SubTotal223_34(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub Print14_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total158_2(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call AddItem406_39(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Find242_32(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function PrintLine14_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem498_31(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call PrintLine237_0(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call FindNext318_17(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub Find14_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll255_16(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Load139_23(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call LoadAll180_31(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub FindNext14_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address309_29(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Address95_15(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Find424_18(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Add14_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add167_37(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Find295_3(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Sub264_15(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub AddItem14_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine297_24(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Address302_24(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Add172_32(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub Address14_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print407_9(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Address98_36(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call AddItem475_6(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Public Function Sub14_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub50_25(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Sub22_5(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call Find447_31(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Function
Sub Total14_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem13_12(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call AddItem445_0(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call PrintLine143_10(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
Private Sub SubTotal14_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print252_20(i) ' calls another
    total = total + x * 1 + Counter14
    total = total + x * 2 + Counter14
    total = total + x * 3 + Counter14
    Call Sub128_19(i) ' calls another
    total = total + x * 5 + Counter14
    total = total + x * 6 + Counter14
    total = total + x * 7 + Counter14
    Call PrintLine83_22(i) ' calls another
    total = total + x * 9 + Counter14
    total = total + x * 10 + Counter14
    total = total + x * 11 + Counter14
End Sub
