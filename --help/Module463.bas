Attribute VB_Name = "Module463"
Option Explicit
Declare Function GetTick463& Lib "kernel32" ()
Global Counter463 As Long
Global Const LIMIT463 = 100 ' upper bound
Private Sub LoadAll463_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext177_38(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call AddItem478_39(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Find59_11(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function Print463_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext274_37(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Address98_12(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Load460_26(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub PrintLine463_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add274_14(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Sub468_27(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Sub45_18(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub Find463_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub257_22(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call FindNext32_27(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call LoadAll490_9(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function FindNext463_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address93_29(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Print338_6(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Find83_11(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub Add463_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load98_4(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call PrintLine310_35(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Load270_24(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub AddItem463_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load90_36(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call LoadAll229_18(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call LoadAll96_7(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function Address463_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address332_6(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call LoadAll103_0(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call AddItem158_35(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub Sub463_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find467_23(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Find49_21(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Add207_33(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub Total463_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub442_5(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call FindNext421_10(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Load360_18(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function SubTotal463_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine335_22(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Sub87_24(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Load191_7(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub Load463_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub356_7(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Address462_20(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Add88_8(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub LoadAll463_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal356_9(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Print439_25(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Find232_6(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function Print463_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine240_9(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call AddItem131_38(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Print177_11(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub PrintLine463_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total382_30(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call SubTotal418_19(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call LoadAll25_18(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub Find463_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find197_5(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Print286_22(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call LoadAll18_25(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function FindNext463_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll245_38(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call FindNext164_15(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Add158_22(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub Add463_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address11_39(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Find210_4(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Address212_6(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub AddItem463_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load213_9(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Add47_1(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Address276_38(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function Address463_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem226_27(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Address254_0(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Print221_3(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub Sub463_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine413_4(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call SubTotal353_12(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Print478_34(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub Total463_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print270_14(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call FindNext42_5(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call AddItem297_16(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function SubTotal463_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add45_39(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Address112_22(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Total135_1(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub Load463_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine30_3(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call LoadAll318_37(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call AddItem383_14(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub LoadAll463_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print391_25(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call SubTotal391_34(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Load498_12(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function Print463_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext45_2(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call FindNext77_6(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call PrintLine26_31(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub PrintLine463_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address469_25(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Load189_33(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call PrintLine89_28(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub Find463_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext458_21(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Total304_12(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Total219_1(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function FindNext463_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem352_9(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call PrintLine129_24(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call PrintLine218_7(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub Add463_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address96_2(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Load1_5(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Print113_27(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub AddItem463_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add71_25(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call FindNext99_20(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Print122_30(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function Address463_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal239_18(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Sub93_6(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Add373_11(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub Sub463_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub216_39(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call LoadAll272_35(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Add415_5(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub Total463_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll113_14(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call FindNext314_9(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call FindNext67_16(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function SubTotal463_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load414_36(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call PrintLine0_21(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Address135_23(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub Load463_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll439_12(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Load484_38(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Address493_25(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub LoadAll463_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total163_33(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Add22_38(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Print29_15(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Public Function Print463_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find74_20(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Find481_21(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Add358_38(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Function
Sub PrintLine463_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print181_31(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call Print91_1(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call Find354_28(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
Private Sub Find463_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load214_8(i) ' calls another
    total = total + x * 1 + Counter463
    total = total + x * 2 + Counter463
    total = total + x * 3 + Counter463
    Call AddItem287_2(i) ' calls another
    total = total + x * 5 + Counter463
    total = total + x * 6 + Counter463
    total = total + x * 7 + Counter463
    Call SubTotal331_22(i) ' calls another
    total = total + x * 9 + Counter463
    total = total + x * 10 + Counter463
    total = total + x * 11 + Counter463
End Sub
