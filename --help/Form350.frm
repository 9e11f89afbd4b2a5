VERSION 5.00
Begin VB.Form Form350
   Caption = "Form350"
   Icon = "Form350.frx":0000
End
Attribute VB_Name = "Form350"
Option Explicit
Declare Function GetTick350& Lib "kernel32" ()
Global Counter350 As Long
Global Const LIMIT350 = 100 ' upper bound
Dim mCount350 As Long, mName350$
Dim mGrid350(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal97_28(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Address48_2(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call SubTotal433_28(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Sub350_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total188_20(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Add126_30(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call PrintLine286_23(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub Total350_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub481_38(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Sub97_38(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Address257_21(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub SubTotal350_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub32_19(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Find41_5(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Total327_37(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total14_14(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call LoadAll54_25(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Find202_24(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub LoadAll350_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem87_34(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Print308_12(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call LoadAll212_23(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub Print350_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add23_25(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Add129_3(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call FindNext474_5(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function PrintLine350_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext54_5(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call AddItem290_11(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Total426_10(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add337_35(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Address392_6(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call SubTotal22_7(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub FindNext350_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print401_3(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Add401_7(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call FindNext326_21(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Add350_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll186_37(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Find255_7(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Add244_32(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub AddItem350_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext98_9(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Address89_21(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Sub0_27(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll153_34(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Load336_6(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call SubTotal478_31(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Sub350_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext25_34(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Total50_26(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Find400_6(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub Total350_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub391_8(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call FindNext18_5(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call PrintLine113_16(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub SubTotal350_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine161_28(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Load365_25(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call FindNext440_15(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub140_31(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call LoadAll198_1(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call PrintLine398_31(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub LoadAll350_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add412_8(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Find476_14(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Total83_17(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub Print350_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem364_21(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call SubTotal470_3(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call PrintLine380_37(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function PrintLine350_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal10_31(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call SubTotal382_31(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Find267_31(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load114_12(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Total54_22(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Find27_31(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub FindNext350_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print271_13(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call LoadAll213_34(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Find24_10(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Add350_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal241_16(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Find198_16(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call FindNext453_2(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub AddItem350_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print325_19(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Address182_12(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Print269_3(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add60_24(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Total44_8(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Print488_0(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Sub350_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print40_16(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call AddItem383_2(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call FindNext118_13(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub Total350_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal221_36(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call SubTotal340_1(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Load64_38(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub SubTotal350_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address90_8(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call PrintLine446_7(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Add345_15(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll435_4(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Print425_27(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call FindNext131_12(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub LoadAll350_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine415_38(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call FindNext472_19(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Load440_22(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub Print350_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total11_29(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Total198_10(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call LoadAll354_13(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function PrintLine350_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll152_35(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Find213_1(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call SubTotal479_18(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal313_4(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Load300_6(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call FindNext289_34(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub FindNext350_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total386_2(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Print258_2(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call PrintLine353_28(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Add350_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address24_38(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Add145_35(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call AddItem256_21(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub AddItem350_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print340_28(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call SubTotal291_38(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call LoadAll149_26(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load67_35(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call Add69_39(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call FindNext105_26(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Public Function Sub350_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext9_26(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call PrintLine414_27(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Find314_20(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Function
Sub Total350_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total185_35(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call AddItem43_30(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Add205_35(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
Private Sub SubTotal350_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal194_27(i) ' calls another
    mCount350 = mCount350 + 1
    total = total + x * 2 + Counter350
    total = total + x * 3 + Counter350
    Call PrintLine331_14(i) ' calls another
    mCount350 = mCount350 + 5
    total = total + x * 6 + Counter350
    total = total + x * 7 + Counter350
    Call Load38_16(i) ' calls another
    mCount350 = mCount350 + 9
    total = total + x * 10 + Counter350
    total = total + x * 11 + Counter350
End Sub
