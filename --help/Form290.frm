VERSION 5.00
Begin VB.Form Form290
   Caption = "Form290"
   Icon = "Form290.frx":0000
End
Attribute VB_Name = "Form290"
Option Explicit
Declare Function GetTick290& Lib "kernel32" ()
Global Counter290 As Long
Global Const LIMIT290 = 100 ' upper bound
Dim mCount290 As Long, mName290$
Dim mGrid290(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine382_35(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Total231_37(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Total38_38(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Sub290_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine498_39(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call FindNext59_0(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call LoadAll435_4(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub Total290_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total76_36(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Sub40_23(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call LoadAll319_36(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub SubTotal290_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine53_4(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call LoadAll295_24(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Load227_7(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add169_11(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Total260_8(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Address65_9(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub LoadAll290_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub289_38(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Address56_30(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Add462_6(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub Print290_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load298_20(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Sub490_5(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call PrintLine360_21(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function PrintLine290_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine121_20(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Sub476_19(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Add390_6(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine235_38(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Add370_2(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Add367_5(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub FindNext290_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine320_1(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call SubTotal334_31(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call PrintLine376_29(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Add290_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print304_16(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Address267_23(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Add172_20(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub AddItem290_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll435_4(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Address122_12(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call FindNext59_12(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find109_33(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call LoadAll400_3(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Sub140_31(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Sub290_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem21_16(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call PrintLine199_26(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Address193_1(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub Total290_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find45_1(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call AddItem277_36(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Load20_34(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub SubTotal290_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total444_28(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Find390_28(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call PrintLine441_12(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine320_1(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call AddItem296_29(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Sub301_26(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub LoadAll290_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add9_15(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Sub184_23(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Print61_31(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub Print290_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll244_15(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Add453_27(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Total438_22(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function PrintLine290_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem178_15(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call FindNext145_10(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Add123_33(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add258_30(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call PrintLine51_6(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call AddItem418_27(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub FindNext290_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load262_32(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Add266_22(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call SubTotal395_18(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Add290_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal159_2(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call PrintLine130_35(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call PrintLine32_37(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub AddItem290_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext77_18(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call PrintLine168_21(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Sub97_2(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine473_4(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Add454_14(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Print491_9(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Sub290_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem184_21(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call PrintLine269_16(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call AddItem227_26(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub Total290_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print262_10(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call AddItem106_15(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Find93_37(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub SubTotal290_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem108_1(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Print226_34(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Load184_38(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load351_15(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Load168_30(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call SubTotal312_17(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub LoadAll290_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub288_27(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call SubTotal3_38(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call SubTotal371_30(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub Print290_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem433_36(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call FindNext133_34(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call LoadAll406_9(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function PrintLine290_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add254_34(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Load57_21(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call AddItem228_13(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub398_25(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Address152_18(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Print236_0(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub FindNext290_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print33_11(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Total437_35(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call AddItem484_21(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Add290_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add131_25(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call LoadAll469_30(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Load88_26(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub AddItem290_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address144_38(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call Address10_4(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call AddItem211_30(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem216_1(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call AddItem347_38(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call AddItem483_34(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Public Function Sub290_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext412_7(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call SubTotal259_10(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Total302_2(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Function
Sub Total290_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal55_34(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call LoadAll224_35(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Address473_33(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
Private Sub SubTotal290_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find406_24(i) ' calls another
    mCount290 = mCount290 + 1
    total = total + x * 2 + Counter290
    total = total + x * 3 + Counter290
    Call PrintLine336_9(i) ' calls another
    mCount290 = mCount290 + 5
    total = total + x * 6 + Counter290
    total = total + x * 7 + Counter290
    Call Print186_38(i) ' calls another
    mCount290 = mCount290 + 9
    total = total + x * 10 + Counter290
    total = total + x * 11 + Counter290
End Sub
