Attribute VB_Name = "Module103"
Option Explicit
Declare Function GetTick103& Lib "kernel32" ()
Global Counter103 As Long
Global Const LIMIT103 = 100 ' upper bound
Private Sub LoadAll103_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find343_39(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Address216_26(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Load233_25(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function Print103_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext343_16(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Sub435_36(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Load414_0(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub PrintLine103_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub367_8(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Print165_35(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call SubTotal197_12(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub Find103_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext164_15(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Add247_17(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Print105_23(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function FindNext103_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub226_29(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Address16_34(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call LoadAll478_33(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub Add103_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub251_4(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Total364_24(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call PrintLine310_11(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub AddItem103_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal88_1(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Sub370_5(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call FindNext49_22(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function Address103_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub395_28(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call SubTotal296_33(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Find143_23(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub Sub103_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find419_35(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call PrintLine289_32(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Add403_29(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub Total103_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll405_22(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Sub2_1(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Load137_1(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function SubTotal103_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print126_2(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call PrintLine481_8(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call FindNext51_20(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub Load103_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext470_9(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call PrintLine435_18(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Address372_2(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub LoadAll103_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll158_17(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Address295_19(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Total386_38(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function Print103_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine50_31(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Find479_23(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call FindNext369_26(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub PrintLine103_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll420_7(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call AddItem493_36(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call SubTotal25_4(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub Find103_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem51_22(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Total219_25(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call AddItem125_20(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function FindNext103_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine436_5(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Print396_8(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Address191_27(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub Add103_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find290_32(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call FindNext2_33(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call LoadAll154_21(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub AddItem103_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address276_38(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Address10_4(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call FindNext477_38(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function Address103_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add198_30(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Address330_20(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Find391_3(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub Sub103_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext279_20(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call AddItem344_29(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call FindNext416_15(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub Total103_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem325_12(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Add352_20(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Find350_8(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function SubTotal103_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine100_5(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Load51_39(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call SubTotal314_15(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub Load103_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem460_9(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Load99_27(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Add305_7(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub LoadAll103_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal0_5(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call FindNext443_36(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Find307_3(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function Print103_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add288_36(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Load237_21(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Address137_33(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub PrintLine103_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub118_17(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Find41_29(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call AddItem253_36(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub Find103_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total271_21(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Add432_36(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call LoadAll413_26(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function FindNext103_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine127_14(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Address137_21(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Add442_26(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub Add103_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal174_23(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Total451_21(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Sub63_0(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub AddItem103_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine332_25(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Sub13_26(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call SubTotal15_38(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function Address103_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext356_3(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call PrintLine211_2(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Sub281_10(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub Sub103_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add416_4(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call SubTotal460_1(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Find119_35(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub Total103_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine280_5(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Load77_37(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Total436_24(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function SubTotal103_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print118_22(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call LoadAll359_32(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Total274_30(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub Load103_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll254_5(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call PrintLine417_36(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call PrintLine302_19(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub LoadAll103_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub331_8(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Load309_33(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call PrintLine398_19(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Public Function Print103_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem161_20(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Sub266_37(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Print274_10(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Function
Sub PrintLine103_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine459_18(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Sub195_12(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Sub469_2(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
Private Sub Find103_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine487_14(i) ' calls another
    total = total + x * 1 + Counter103
    total = total + x * 2 + Counter103
    total = total + x * 3 + Counter103
    Call Load140_10(i) ' calls another
    total = total + x * 5 + Counter103
    total = total + x * 6 + Counter103
    total = total + x * 7 + Counter103
    Call Load221_25(i) ' calls another
    total = total + x * 9 + Counter103
    total = total + x * 10 + Counter103
    total = total + x * 11 + Counter103
End Sub
