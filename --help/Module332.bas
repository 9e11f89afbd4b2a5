Attribute VB_Name = "Module332"
Option Explicit
Declare Function GetTick332& Lib "kernel32" ()
Global Counter332 As Long
Global Const LIMIT332 = 100 ' upper bound
Private Sub Print332_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem248_5(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Load231_3(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Add122_22(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function PrintLine332_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal398_27(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Total21_7(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Address122_12(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub Find332_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine172_29(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call LoadAll457_18(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call PrintLine464_1(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub FindNext332_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine355_26(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Sub399_12(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call SubTotal242_27(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function Add332_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address62_0(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Load300_6(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Add219_9(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub AddItem332_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub9_18(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call PrintLine460_17(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Print474_14(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub Address332_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext166_25(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Add428_4(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call SubTotal11_18(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function Sub332_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext238_37(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call SubTotal468_29(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Address94_28(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub Total332_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine172_17(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call FindNext54_5(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Total76_24(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub SubTotal332_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine473_28(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Load360_18(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call SubTotal302_3(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function Load332_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print125_39(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Add254_10(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call LoadAll273_10(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub LoadAll332_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext270_17(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call AddItem61_24(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call AddItem275_14(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub Print332_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine413_28(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Sub181_38(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Address495_11(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function PrintLine332_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find447_31(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Sub219_36(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Load72_6(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub Find332_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add350_10(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Sub412_23(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call FindNext283_4(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub FindNext332_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load239_31(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call AddItem203_14(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Sub436_23(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function Add332_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal470_3(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Add491_13(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Load409_17(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub AddItem332_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem268_21(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call SubTotal22_19(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Add42_18(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub Address332_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll451_36(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call SubTotal421_28(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Load495_27(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function Sub332_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total435_13(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Print225_23(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Total367_33(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub Total332_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal365_12(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Add476_4(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Print348_32(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub SubTotal332_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load174_36(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call SubTotal470_27(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Total217_27(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function Load332_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll149_38(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Total202_6(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Find320_14(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub LoadAll332_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total288_4(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Address390_32(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call AddItem146_11(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub Print332_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal423_14(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Address41_21(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Find27_7(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function PrintLine332_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext360_11(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Load38_28(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Print485_15(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub Find332_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub411_0(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Print375_29(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Load217_29(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub FindNext332_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total210_10(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Address382_16(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call LoadAll27_4(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function Add332_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine301_20(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call AddItem87_10(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call PrintLine354_3(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub AddItem332_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext265_34(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Total304_12(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Load126_36(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub Address332_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find100_30(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call AddItem54_7(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call AddItem50_23(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function Sub332_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll309_22(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Find419_23(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Add127_5(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub Total332_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load395_19(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Load335_7(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call AddItem296_5(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub SubTotal332_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem262_39(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call PrintLine432_33(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call LoadAll233_2(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function Load332_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total438_22(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Address149_9(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call FindNext125_18(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub LoadAll332_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address165_29(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call AddItem292_9(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call PrintLine466_35(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub Print332_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total338_38(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Print293_3(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call LoadAll102_1(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Public Function PrintLine332_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print64_16(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call SubTotal254_3(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call AddItem64_33(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Function
Sub Find332_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal180_17(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call PrintLine333_0(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call PrintLine171_30(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
Private Sub FindNext332_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll255_16(i) ' calls another
    total = total + x * 1 + Counter332
    total = total + x * 2 + Counter332
    total = total + x * 3 + Counter332
    Call Add195_21(i) ' calls another
    total = total + x * 5 + Counter332
    total = total + x * 6 + Counter332
    total = total + x * 7 + Counter332
    Call Find371_35(i) ' calls another
    total = total + x * 9 + Counter332
    total = total + x * 10 + Counter332
    total = total + x * 11 + Counter332
End Sub
