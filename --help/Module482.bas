Attribute VB_Name = "Module482"
Option Explicit
Declare Function GetTick482& Lib "kernel32" ()
Global Counter482 As Long
Global Const LIMIT482 = 100 ' upper bound
Private Sub Address482_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal244_13(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Address6_20(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Print89_27(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Sub482_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll42_37(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Sub237_18(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call SubTotal327_2(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub Total482_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext315_32(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call AddItem388_33(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Load277_5(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub SubTotal482_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine57_24(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call SubTotal279_26(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call LoadAll139_12(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Load482_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address280_10(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Find462_4(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call SubTotal207_2(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub LoadAll482_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext299_0(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call LoadAll44_23(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Sub230_25(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub Print482_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine384_9(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Load161_1(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Address142_4(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function PrintLine482_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub6_9(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Find416_14(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Load458_28(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub Find482_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print332_0(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call SubTotal275_30(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Add491_13(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub FindNext482_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine462_27(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call FindNext281_30(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call PrintLine44_1(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Add482_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem426_19(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Find421_33(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Find346_36(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub AddItem482_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext45_14(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call SubTotal211_10(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Add71_13(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub Address482_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find324_10(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Print188_12(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call FindNext489_26(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Sub482_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load486_24(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Add372_0(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Total434_14(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub Total482_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub323_28(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call SubTotal359_30(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call SubTotal208_37(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub SubTotal482_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total423_37(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call LoadAll388_15(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Find315_7(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Load482_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load388_26(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Print64_4(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Find172_6(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub LoadAll482_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address239_3(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call AddItem242_11(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call AddItem23_2(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub Print482_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total16_24(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Total213_31(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call LoadAll215_8(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function PrintLine482_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem180_37(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Address374_24(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call AddItem246_31(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub Find482_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine149_16(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Load336_18(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Find71_11(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub FindNext482_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find477_1(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Find307_15(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call FindNext58_13(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Add482_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print401_39(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Sub402_9(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Add494_22(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub AddItem482_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add202_14(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Sub53_34(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Print66_38(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub Address482_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem11_26(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call PrintLine470_7(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call LoadAll136_39(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Sub482_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext492_35(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call LoadAll254_5(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call FindNext364_7(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub Total482_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load400_26(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call AddItem189_16(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call AddItem148_33(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub SubTotal482_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total136_12(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call SubTotal398_3(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call LoadAll406_21(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Load482_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load31_11(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Sub316_35(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Add472_8(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub LoadAll482_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load330_12(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call PrintLine347_34(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Print405_11(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub Print482_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal440_9(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Address325_37(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Load56_22(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function PrintLine482_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine453_36(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Add347_25(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call AddItem143_26(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub Find482_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load89_13(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Sub194_13(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Total160_36(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub FindNext482_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine335_10(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Print307_13(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Total216_4(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Add482_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load320_10(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Address397_13(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Sub231_12(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub AddItem482_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load356_22(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call FindNext174_5(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call FindNext453_14(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub Address482_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total65_23(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call FindNext454_25(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call PrintLine393_24(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Public Function Sub482_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal68_9(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Load279_27(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call SubTotal405_32(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Function
Sub Total482_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address281_21(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Address146_24(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Address346_16(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
Private Sub SubTotal482_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal495_26(i) ' calls another
    total = total + x * 1 + Counter482
    total = total + x * 2 + Counter482
    total = total + x * 3 + Counter482
    Call Add256_8(i) ' calls another
    total = total + x * 5 + Counter482
    total = total + x * 6 + Counter482
    total = total + x * 7 + Counter482
    Call Address424_22(i) ' calls another
    total = total + x * 9 + Counter482
    total = total + x * 10 + Counter482
    total = total + x * 11 + Counter482
End Sub
