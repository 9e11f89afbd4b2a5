Attribute VB_Name = "Module198"
Option Explicit
Declare Function GetTick198& Lib "kernel32" ()
Global Counter198 As Long
Global Const LIMIT198 = 100 ' upper bound
Private Sub Load198_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub172_35(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Total9_19(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call FindNext328_31(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function LoadAll198_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total174_10(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Load9_21(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Load312_18(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub Print198_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total55_21(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Sub250_5(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Total401_11(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub PrintLine198_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find274_0(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Load224_34(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Add307_29(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function Find198_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem380_17(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call FindNext131_12(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call AddItem177_16(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub FindNext198_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine80_37(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Print14_30(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call LoadAll334_21(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub Add198_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem264_13(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call AddItem448_9(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Sub327_0(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function AddItem198_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find128_38(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Total54_34(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Total356_20(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub Address198_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load261_9(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Sub131_28(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call PrintLine429_24(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub Sub198_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine154_23(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Load266_16(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Print181_31(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function Total198_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine97_20(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Total354_10(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Print67_25(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub SubTotal198_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal167_6(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Sub104_31(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Address137_21(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub Load198_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll330_13(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Sub491_16(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Total150_22(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function LoadAll198_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub405_6(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Total471_25(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Sub219_24(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub Print198_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find289_9(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Address457_37(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call LoadAll450_25(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub PrintLine198_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load410_4(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Address283_7(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Find329_17(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function Find198_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load363_15(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call LoadAll444_7(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Find174_16(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub FindNext198_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add214_14(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Load55_35(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Address61_37(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub Add198_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add461_31(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Address129_17(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Find480_34(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function AddItem198_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal32_33(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Add216_12(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Total120_4(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub Address198_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print236_36(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call AddItem305_20(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Add470_22(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub Sub198_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal423_14(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Find69_13(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call PrintLine237_24(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function Total198_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub200_31(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call SubTotal335_6(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Add128_16(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub SubTotal198_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add313_23(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call FindNext303_32(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Total122_14(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub Load198_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total288_16(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Find53_29(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Total141_19(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function LoadAll198_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext339_20(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Sub476_7(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Find499_39(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub Print198_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add454_38(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Load136_2(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call AddItem336_13(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub PrintLine198_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total89_35(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Sub133_38(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Add91_5(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function Find198_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add252_36(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Total325_15(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call LoadAll358_9(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub FindNext198_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext382_13(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Add197_19(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Sub322_5(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub Add198_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address413_21(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Print367_13(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Load400_14(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function AddItem198_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine85_20(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call FindNext310_37(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call FindNext64_7(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub Address198_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub41_34(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Total285_7(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call SubTotal471_26(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub Sub198_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find184_18(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Add202_2(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call LoadAll81_22(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function Total198_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext225_14(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Find21_37(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call LoadAll391_0(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub SubTotal198_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print274_34(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call LoadAll184_3(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Print231_5(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub Load198_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print376_28(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call Load315_15(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Address277_1(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Public Function LoadAll198_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load34_32(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call PrintLine340_5(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call FindNext376_19(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Function
Sub Print198_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find314_32(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call PrintLine341_16(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call LoadAll30_13(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
Private Sub PrintLine198_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add363_21(i) ' calls another
    total = total + x * 1 + Counter198
    total = total + x * 2 + Counter198
    total = total + x * 3 + Counter198
    Call AddItem82_27(i) ' calls another
    total = total + x * 5 + Counter198
    total = total + x * 6 + Counter198
    total = total + x * 7 + Counter198
    Call Address250_16(i) ' calls another
    total = total + x * 9 + Counter198
    total = total + x * 10 + Counter198
    total = total + x * 11 + Counter198
End Sub
