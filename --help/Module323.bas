Attribute VB_Name = "Module323"
Option Explicit
Declare Function GetTick323& Lib "kernel32" ()
Global Counter323 As Long
Global Const LIMIT323 = 100 ' upper bound
Private Sub FindNext323_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address42_20(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Find306_28(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Load42_12(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Add323_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem160_9(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Print190_34(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Address192_26(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub AddItem323_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total62_38(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Total272_20(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Add435_21(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub Address323_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine424_17(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Find97_33(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call PrintLine263_34(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Sub323_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address241_25(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Print308_24(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call SubTotal104_9(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub Total323_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add270_6(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Add199_29(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call PrintLine242_7(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub SubTotal323_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address24_38(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call LoadAll295_36(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call SubTotal47_30(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Load323_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find179_11(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Add338_22(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call SubTotal302_3(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub LoadAll323_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load481_5(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Add494_22(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call AddItem256_21(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub Print323_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find369_1(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call AddItem412_33(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Load249_9(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function PrintLine323_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add235_5(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Print174_26(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Address9_29(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub Find323_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print315_17(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Print112_16(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Add433_35(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub FindNext323_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address192_14(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call LoadAll17_38(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call AddItem23_2(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Add323_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext346_25(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call SubTotal448_37(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Address491_27(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub AddItem323_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total483_25(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Load34_32(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Load240_18(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub Address323_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine88_5(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Sub366_33(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Find363_7(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Sub323_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address373_37(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call LoadAll5_38(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Load368_34(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub Total323_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load200_22(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Address435_35(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call FindNext226_1(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub SubTotal323_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine325_32(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call PrintLine260_25(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Add48_12(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Load323_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load98_4(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call LoadAll38_5(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Add469_23(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub LoadAll323_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine415_26(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Total483_1(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call PrintLine267_30(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub Print323_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add126_6(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Print162_2(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Total134_14(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function PrintLine323_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine233_16(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Print183_17(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Print186_26(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub Find323_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine394_11(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Sub204_3(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Find24_34(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub FindNext323_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal102_11(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call SubTotal480_29(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call FindNext442_37(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Add323_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal411_38(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call AddItem89_32(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call LoadAll78_13(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub AddItem323_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem443_38(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call SubTotal220_13(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call LoadAll280_15(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub Address323_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address350_24(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Load255_15(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Print24_8(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Sub323_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal456_5(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call AddItem139_30(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Load8_10(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub Total323_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add417_3(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call SubTotal387_14(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call PrintLine147_6(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub SubTotal323_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll436_3(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call PrintLine157_20(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call SubTotal379_10(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Load323_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal475_10(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Add404_28(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call FindNext355_16(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub LoadAll323_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine437_4(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call LoadAll432_7(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call LoadAll214_9(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub Print323_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address273_17(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Add28_8(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Find332_26(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function PrintLine323_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total63_37(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call PrintLine249_0(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call PrintLine469_20(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub Find323_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub215_4(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Total303_13(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Total403_21(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub FindNext323_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal371_6(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call Address181_1(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Address260_6(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Public Function Add323_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add160_32(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call AddItem186_7(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call FindNext411_8(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Function
Sub AddItem323_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll343_12(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call FindNext71_24(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Address239_27(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
Private Sub Address323_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load381_9(i) ' calls another
    total = total + x * 1 + Counter323
    total = total + x * 2 + Counter323
    total = total + x * 3 + Counter323
    Call SubTotal215_30(i) ' calls another
    total = total + x * 5 + Counter323
    total = total + x * 6 + Counter323
    total = total + x * 7 + Counter323
    Call Find380_2(i) ' calls another
    total = total + x * 9 + Counter323
    total = total + x * 10 + Counter323
    total = total + x * 11 + Counter323
End Sub
