Attribute VB_Name = "Module363"
Option Explicit
Declare Function GetTick363& Lib "kernel32" ()
Global Counter363 As Long
Global Const LIMIT363 = 100 ' upper bound
Private Sub Sub363_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address74_0(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call LoadAll331_24(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Load40_14(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function Total363_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem216_37(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Address243_23(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call SubTotal304_1(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub SubTotal363_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll120_31(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call AddItem318_19(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Load463_23(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Load363_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub33_6(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Add96_24(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Find310_36(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function LoadAll363_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total426_22(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call LoadAll35_8(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call LoadAll26_17(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub Print363_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find381_1(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Add364_20(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call FindNext67_28(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub PrintLine363_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address417_5(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call LoadAll234_25(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call SubTotal11_6(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function Find363_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address58_4(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call PrintLine64_17(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Print313_19(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub FindNext363_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine201_24(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call LoadAll226_21(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call SubTotal86_27(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Add363_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add485_19(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call AddItem374_11(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Find320_14(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function AddItem363_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total393_19(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call PrintLine432_33(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Address80_6(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub Address363_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load7_35(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Total412_36(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Total431_29(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Sub363_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext449_18(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Add149_19(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Print86_30(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function Total363_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add120_12(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call PrintLine57_36(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call SubTotal477_20(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub SubTotal363_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print355_25(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Total360_4(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Find449_29(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Load363_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll463_0(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call SubTotal347_30(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Load300_18(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function LoadAll363_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal77_12(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call FindNext212_15(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Total351_13(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub Print363_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll266_17(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Load241_17(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Load483_15(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub PrintLine363_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll264_19(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call PrintLine100_29(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Find383_23(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function Find363_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll313_30(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call PrintLine39_30(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Sub0_39(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub FindNext363_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub317_22(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call PrintLine31_14(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Address376_22(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Add363_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total432_4(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Find436_30(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call PrintLine354_15(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function AddItem363_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print84_32(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Sub216_27(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call LoadAll52_39(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub Address363_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find201_13(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call AddItem150_7(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Print307_13(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Sub363_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll319_36(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call PrintLine226_23(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Find159_31(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function Total363_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll235_36(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Address222_8(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Print177_11(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub SubTotal363_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal65_0(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call PrintLine399_6(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call LoadAll247_24(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Load363_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext51_20(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Sub302_37(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Address244_34(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function LoadAll363_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll370_33(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Add153_15(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call FindNext287_0(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub Print363_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem72_1(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Print87_29(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Add370_38(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub PrintLine363_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total92_32(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Print179_33(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call LoadAll305_26(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function Find363_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal126_35(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call AddItem283_18(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Total163_9(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub FindNext363_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address392_30(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call AddItem239_14(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Sub296_7(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Add363_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem362_35(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call AddItem263_2(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call AddItem470_35(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function AddItem363_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext16_19(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call LoadAll448_15(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Sub353_34(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub Address363_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total326_38(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call FindNext156_23(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Print75_29(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Sub363_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load426_0(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Add349_11(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call AddItem407_26(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Public Function Total363_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal248_33(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Print440_24(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Address12_14(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Function
Sub SubTotal363_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address134_12(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Add79_5(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Address140_6(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
Private Sub Load363_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub99_36(i) ' calls another
    total = total + x * 1 + Counter363
    total = total + x * 2 + Counter363
    total = total + x * 3 + Counter363
    Call Print160_16(i) ' calls another
    total = total + x * 5 + Counter363
    total = total + x * 6 + Counter363
    total = total + x * 7 + Counter363
    Call Add11_37(i) ' calls another
    total = total + x * 9 + Counter363
    total = total + x * 10 + Counter363
    total = total + x * 11 + Counter363
End Sub
