Attribute VB_Name = "Module132"
Option Explicit
Declare Function GetTick132& Lib "kernel32" ()
Global Counter132 As Long
Global Const LIMIT132 = 100 ' upper bound
Private Sub Add132_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem175_30(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call AddItem317_20(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Load102_36(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function AddItem132_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal423_38(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Add250_14(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call LoadAll124_15(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub Address132_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total302_2(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Print342_2(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call LoadAll47_20(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Sub132_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address453_5(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call AddItem246_31(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Sub83_28(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function Total132_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add370_2(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call SubTotal360_17(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Total459_1(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub SubTotal132_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext352_19(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call FindNext206_33(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call PrintLine374_19(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Load132_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem124_21(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Load482_4(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Find98_32(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function LoadAll132_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine457_8(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Print203_21(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Total352_12(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub Print132_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext269_18(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Load6_0(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Find105_13(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub PrintLine132_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total51_1(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Sub46_17(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call PrintLine444_33(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function Find132_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal110_15(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Load233_25(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Total457_3(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub FindNext132_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine380_37(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Load334_20(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Find390_16(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Add132_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine433_32(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call PrintLine188_25(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Total468_4(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function AddItem132_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal212_33(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call AddItem421_0(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Address353_9(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub Address132_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine404_25(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Address76_22(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call AddItem108_37(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Sub132_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem200_29(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call SubTotal121_16(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call AddItem194_35(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function Total132_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll184_39(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Add130_2(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Print347_33(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub SubTotal132_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub255_0(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call SubTotal23_18(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call FindNext310_13(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Load132_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total196_36(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call SubTotal187_10(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call SubTotal26_27(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function LoadAll132_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal106_31(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Add180_36(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Address40_10(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub Print132_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem392_29(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call FindNext490_1(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call LoadAll433_30(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub PrintLine132_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print162_2(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Print264_8(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call SubTotal230_3(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function Find132_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem117_16(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Address494_24(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Add459_33(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub FindNext132_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll405_34(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call AddItem263_14(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Find393_13(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Add132_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll127_12(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call SubTotal239_18(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call LoadAll451_36(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function AddItem132_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine419_22(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call FindNext123_32(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Print82_22(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub Address132_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address195_11(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Total51_13(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Total2_2(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Sub132_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem165_28(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call AddItem164_5(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call PrintLine468_9(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function Total132_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub78_21(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Sub290_37(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Address94_16(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub SubTotal132_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total98_14(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Load360_18(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Sub89_34(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Load132_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add89_19(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Find370_12(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call LoadAll79_0(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function LoadAll132_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find293_5(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Print151_1(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Sub356_7(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub Print132_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal302_15(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Print91_13(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Total140_32(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub PrintLine132_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub265_14(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call LoadAll268_39(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Find205_9(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function Find132_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print386_18(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call SubTotal230_3(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call SubTotal130_31(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub FindNext132_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine354_15(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Address277_13(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call SubTotal379_10(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Add132_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total328_36(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Sub409_14(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call LoadAll496_39(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Public Function AddItem132_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load66_36(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Address327_23(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call AddItem94_15(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Function
Sub Address132_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address414_8(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Sub117_6(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Load209_13(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
Private Sub Sub132_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total418_30(i) ' calls another
    total = total + x * 1 + Counter132
    total = total + x * 2 + Counter132
    total = total + x * 3 + Counter132
    Call Add107_1(i) ' calls another
    total = total + x * 5 + Counter132
    total = total + x * 6 + Counter132
    total = total + x * 7 + Counter132
    Call Sub21_18(i) ' calls another
    total = total + x * 9 + Counter132
    total = total + x * 10 + Counter132
    total = total + x * 11 + Counter132
End Sub
