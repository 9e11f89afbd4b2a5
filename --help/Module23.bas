Attribute VB_Name = "Module23"
Option Explicit
Declare Function GetTick23& Lib "kernel32" ()
Global Counter23 As Long
Global Const LIMIT23 = 100 ' upper bound
Private Sub FindNext23_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem98_35(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Find289_9(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call LoadAll471_16(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Add23_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext374_9(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call PrintLine367_38(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Total350_14(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub AddItem23_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add486_30(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call FindNext481_34(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call PrintLine267_18(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub Address23_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem256_9(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Load247_35(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Load30_12(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Sub23_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub236_7(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call LoadAll461_14(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call LoadAll10_33(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub Total23_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll153_34(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call SubTotal129_20(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Total488_32(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub SubTotal23_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add292_8(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Address363_11(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Load74_4(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Load23_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add390_18(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Total108_4(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Load387_3(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub LoadAll23_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem6_31(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call FindNext205_10(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call LoadAll385_18(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub Print23_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load345_33(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Print48_32(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call FindNext251_24(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function PrintLine23_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print456_20(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Total363_1(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Sub43_32(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub Find23_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total8_8(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Sub23_28(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call AddItem452_29(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub FindNext23_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub270_9(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Sub185_34(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call AddItem86_23(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Add23_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find345_25(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call FindNext426_5(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Sub478_5(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub AddItem23_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal390_23(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Address126_8(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Print279_29(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub Address23_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find62_8(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call AddItem401_8(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Address162_8(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Sub23_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll166_9(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call SubTotal408_5(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Add190_2(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub Total23_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub352_11(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Print276_32(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Total253_3(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub SubTotal23_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem366_19(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Add440_16(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call FindNext316_19(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Load23_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll131_32(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call LoadAll338_17(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Find457_9(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub LoadAll23_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal220_13(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Find306_16(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Sub387_0(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub Print23_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub454_17(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Sub31_32(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call FindNext223_16(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function PrintLine23_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine319_38(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Load63_15(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Print90_2(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub Find23_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext166_37(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call SubTotal381_8(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call PrintLine468_33(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub FindNext23_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub443_28(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Load99_27(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Address6_20(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Add23_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print54_26(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Find260_2(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Find398_32(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub AddItem23_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext453_2(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Total114_10(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Load128_10(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub Address23_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load73_29(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call AddItem313_12(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Add264_24(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Sub23_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem322_27(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Address488_30(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Total376_36(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub Total23_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add370_26(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Address233_33(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Load110_4(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub SubTotal23_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub315_12(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Print33_11(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call FindNext135_8(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Load23_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add301_11(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Find119_35(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Add262_2(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub LoadAll23_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine202_35(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Load28_26(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Total19_9(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub Print23_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub75_12(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call FindNext85_22(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call LoadAll33_10(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function PrintLine23_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add139_17(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Print205_19(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call LoadAll43_0(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub Find23_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address242_0(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call FindNext52_19(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call SubTotal125_0(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub FindNext23_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print228_32(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call LoadAll435_4(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Print361_19(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Public Function Add23_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine189_36(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call Load495_3(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call Add396_0(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Function
Sub AddItem23_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print291_5(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call PrintLine78_27(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call LoadAll166_21(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
Private Sub Address23_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add454_2(i) ' calls another
    total = total + x * 1 + Counter23
    total = total + x * 2 + Counter23
    total = total + x * 3 + Counter23
    Call SubTotal75_2(i) ' calls another
    total = total + x * 5 + Counter23
    total = total + x * 6 + Counter23
    total = total + x * 7 + Counter23
    Call AddItem204_25(i) ' calls another
    total = total + x * 9 + Counter23
    total = total + x * 10 + Counter23
    total = total + x * 11 + Counter23
End Sub
