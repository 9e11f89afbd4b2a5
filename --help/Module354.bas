Attribute VB_Name = "Module354"
Option Explicit
Declare Function GetTick354& Lib "kernel32" ()
Global Counter354 As Long
Global Const LIMIT354 = 100 ' upper bound
Private Sub Load354_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub33_6(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Add465_3(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call SubTotal41_12(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function LoadAll354_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total361_15(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Address49_1(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Add372_12(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub Print354_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub200_19(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call SubTotal355_10(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call AddItem412_21(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub PrintLine354_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find23_11(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Print477_35(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call FindNext17_18(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function Find354_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load478_32(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Total391_33(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Address362_24(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub FindNext354_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print464_0(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call PrintLine311_34(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call LoadAll160_27(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub Add354_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext214_13(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Print87_29(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Print415_25(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function AddItem354_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub163_32(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Add441_15(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call SubTotal448_13(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub Address354_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find277_21(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Print410_6(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call LoadAll4_27(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub Sub354_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll222_25(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call AddItem253_0(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Load77_37(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function Total354_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal345_8(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Print12_32(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Address491_39(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub SubTotal354_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address94_4(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call SubTotal58_31(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Print129_11(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub Load354_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal276_17(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call SubTotal108_5(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Sub379_8(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function LoadAll354_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total153_7(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Print499_1(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call PrintLine440_13(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub Print354_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address307_31(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Add380_16(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Load264_18(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub PrintLine354_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub499_20(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Address231_35(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call SubTotal37_28(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function Find354_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total118_30(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call LoadAll227_32(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Add313_35(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub FindNext354_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem72_37(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Print34_34(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Address155_15(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub Add354_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine185_16(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call AddItem219_10(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Total2_38(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function AddItem354_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total163_33(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Total472_12(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Add342_18(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub Address354_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine467_10(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call PrintLine126_39(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call AddItem257_20(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub Sub354_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal380_21(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call SubTotal146_15(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Print294_2(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function Total354_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find37_9(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call PrintLine414_39(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Sub359_16(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub SubTotal354_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find297_37(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Add150_18(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Add286_14(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub Load354_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load402_36(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Load205_17(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Sub227_28(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function LoadAll354_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal212_21(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Load35_19(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Total490_30(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub Print354_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load208_2(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call LoadAll82_9(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call LoadAll180_31(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub PrintLine354_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem56_17(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Address209_21(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call PrintLine153_24(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function Find354_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address278_36(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call PrintLine416_13(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Total138_34(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub FindNext354_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print219_17(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call PrintLine186_39(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call LoadAll330_37(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub Add354_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext310_25(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Sub315_12(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call SubTotal25_16(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function AddItem354_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext457_22(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Sub427_8(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Sub302_1(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub Address354_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext90_17(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Find251_35(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call AddItem226_15(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub Sub354_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext190_37(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call LoadAll211_24(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call AddItem316_9(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function Total354_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add451_5(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Total474_10(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call FindNext78_5(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub SubTotal354_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine52_29(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call FindNext426_29(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Address157_25(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub Load354_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub98_13(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call PrintLine126_3(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call FindNext315_8(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Public Function LoadAll354_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext9_2(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Add33_39(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call Find310_12(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Function
Sub Print354_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext416_3(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call LoadAll136_27(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call AddItem184_9(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
Private Sub PrintLine354_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address115_7(i) ' calls another
    total = total + x * 1 + Counter354
    total = total + x * 2 + Counter354
    total = total + x * 3 + Counter354
    Call Address449_21(i) ' calls another
    total = total + x * 5 + Counter354
    total = total + x * 6 + Counter354
    total = total + x * 7 + Counter354
    Call LoadAll76_39(i) ' calls another
    total = total + x * 9 + Counter354
    total = total + x * 10 + Counter354
    total = total + x * 11 + Counter354
End Sub
