Attribute VB_Name = "Module403"
Option Explicit
Declare Function GetTick403& Lib "kernel32" ()
Global Counter403 As Long
Global Const LIMIT403 = 100 ' upper bound
Private Sub LoadAll403_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext176_15(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Sub70_5(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call SubTotal78_23(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function Print403_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address417_29(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Sub469_2(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Print71_9(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub PrintLine403_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal480_17(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Sub60_15(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Find408_34(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub Find403_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine235_14(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Print161_27(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Load53_1(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function FindNext403_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext408_35(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call FindNext485_18(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Find147_7(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub Add403_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add27_21(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Load97_17(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Sub443_28(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub AddItem403_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll233_2(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Sub61_2(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Add147_21(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function Address403_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll295_12(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call AddItem98_23(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Print169_31(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub Sub403_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load314_28(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Sub29_10(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Print260_12(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub Total403_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total161_35(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call LoadAll230_5(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Address337_25(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function SubTotal403_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print351_17(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Find417_25(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Add155_25(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub Load403_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll23_20(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call SubTotal211_34(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call AddItem230_11(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub LoadAll403_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print84_32(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Sub209_10(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Load374_28(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function Print403_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext473_6(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call LoadAll358_9(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Total59_5(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub PrintLine403_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal258_11(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Load213_21(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call PrintLine435_6(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub Find403_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine175_2(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Print390_38(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call FindNext399_32(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function FindNext403_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal210_35(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call SubTotal457_4(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Sub437_22(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub Add403_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal455_30(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Sub327_0(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call AddItem91_30(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub AddItem403_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine267_18(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call LoadAll276_19(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call AddItem170_23(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function Address403_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load150_12(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call PrintLine342_27(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call AddItem162_19(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub Sub403_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext119_24(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Load337_5(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Print387_17(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub Total403_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub306_33(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call LoadAll40_15(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Sub6_9(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function SubTotal403_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub193_14(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Total137_11(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Print177_23(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub Load403_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total287_29(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call AddItem408_1(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Total54_22(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub LoadAll403_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub324_3(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call AddItem36_37(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call SubTotal331_10(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function Print403_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load440_34(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Load422_4(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call LoadAll143_20(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub PrintLine403_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext425_18(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Sub109_38(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call FindNext454_13(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub Find403_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal371_6(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Total17_11(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call SubTotal260_33(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function FindNext403_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load268_2(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Add400_20(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call AddItem160_9(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub Add403_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address411_35(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Load207_3(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call FindNext280_19(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub AddItem403_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine419_34(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Load123_39(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Sub269_10(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function Address403_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem341_32(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Print377_27(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call PrintLine125_16(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub Sub403_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem108_1(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call PrintLine405_24(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Total317_35(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub Total403_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add288_12(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call FindNext378_17(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call AddItem32_17(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function SubTotal403_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem89_32(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call PrintLine31_38(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Sub490_5(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub Load403_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine479_10(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Sub242_13(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call LoadAll246_25(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub LoadAll403_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address498_32(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call FindNext147_32(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call FindNext103_16(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Public Function Print403_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub381_30(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Load219_27(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call Find359_35(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Function
Sub PrintLine403_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal378_23(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Load326_28(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call SubTotal467_6(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
Private Sub Find403_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext327_32(i) ' calls another
    total = total + x * 1 + Counter403
    total = total + x * 2 + Counter403
    total = total + x * 3 + Counter403
    Call Total447_37(i) ' calls another
    total = total + x * 5 + Counter403
    total = total + x * 6 + Counter403
    total = total + x * 7 + Counter403
    Call SubTotal424_1(i) ' calls another
    total = total + x * 9 + Counter403
    total = total + x * 10 + Counter403
    total = total + x * 11 + Counter403
End Sub
