Attribute VB_Name = "Module329"
Option Explicit
Declare Function GetTick329& Lib "kernel32" ()
Global Counter329 As Long
Global Const LIMIT329 = 100 ' upper bound
Private Sub SubTotal329_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem203_26(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Sub434_37(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call LoadAll423_16(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Load329_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total449_23(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call SubTotal424_37(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Load344_22(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub LoadAll329_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address91_19(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Sub192_15(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Find450_16(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub Print329_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total97_27(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Load499_11(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Sub302_37(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function PrintLine329_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print339_5(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Find132_22(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Total62_26(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub Find329_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext431_24(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call PrintLine55_14(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call LoadAll453_34(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub FindNext329_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address492_38(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call SubTotal50_39(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call PrintLine21_0(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Add329_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add429_39(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call PrintLine215_22(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Add163_5(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub AddItem329_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext260_27(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Find264_10(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call PrintLine108_9(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub Address329_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext364_31(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Address465_17(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Load108_6(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Sub329_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem109_24(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Total369_7(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Print488_0(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub Total329_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find19_3(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Print439_1(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call AddItem190_27(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub SubTotal329_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem6_31(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Find347_11(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Total428_8(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Load329_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub303_36(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Load374_4(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call AddItem465_16(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub LoadAll329_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address364_10(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Add259_17(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Add325_11(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub Print329_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print363_5(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Find237_25(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Load394_32(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function PrintLine329_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll255_28(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Sub7_32(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call PrintLine151_2(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub Find329_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem437_20(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Find314_32(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call AddItem156_13(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub FindNext329_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem145_36(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call PrintLine14_7(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Total376_24(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Add329_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print171_5(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call AddItem2_23(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call PrintLine211_26(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub AddItem329_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add166_26(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Sub248_31(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call PrintLine497_4(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub Address329_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine281_16(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call AddItem71_26(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Load228_6(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Sub329_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address417_17(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Add305_7(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Find150_4(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub Total329_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total296_8(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call LoadAll74_29(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Sub39_0(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub SubTotal329_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total435_13(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Total352_12(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Load404_10(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Load329_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address158_0(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call LoadAll119_32(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Find304_30(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub LoadAll329_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal53_12(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call PrintLine499_14(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Print351_5(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub Print329_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print180_8(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Load402_12(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Load450_0(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function PrintLine329_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal464_9(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call PrintLine498_15(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Find135_7(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub Find329_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext285_38(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call PrintLine59_34(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Add256_32(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub FindNext329_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub13_38(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call LoadAll256_15(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Load271_35(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Add329_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add239_1(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call LoadAll2_17(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Address127_19(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub AddItem329_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal493_28(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Address127_19(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Sub2_37(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub Address329_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext208_7(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Find189_37(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Print439_13(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Sub329_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find359_23(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Sub373_2(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Total274_18(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub Total329_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub446_37(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call Find387_19(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call FindNext320_3(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub SubTotal329_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal394_19(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call FindNext462_29(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call PrintLine347_10(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Public Function Load329_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load470_4(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call SubTotal426_23(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Print255_29(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Function
Sub LoadAll329_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find21_25(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call SubTotal61_4(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call AddItem323_14(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
Private Sub Print329_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address398_36(i) ' calls another
    total = total + x * 1 + Counter329
    total = total + x * 2 + Counter329
    total = total + x * 3 + Counter329
    Call SubTotal275_6(i) ' calls another
    total = total + x * 5 + Counter329
    total = total + x * 6 + Counter329
    total = total + x * 7 + Counter329
    Call Address222_20(i) ' calls another
    total = total + x * 9 + Counter329
    total = total + x * 10 + Counter329
    total = total + x * 11 + Counter329
End Sub
