Attribute VB_Name = "Module424"
Option Explicit
Declare Function GetTick424& Lib "kernel32" ()
Global Counter424 As Long
Global Const LIMIT424 = 100 ' upper bound
Private Sub Total424_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub427_20(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Total41_23(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call LoadAll6_25(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function SubTotal424_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add63_9(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Print111_5(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Sub413_34(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Load424_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find327_19(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call PrintLine319_38(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Sub379_20(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub LoadAll424_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total62_14(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Sub498_9(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Print398_6(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function Print424_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub474_21(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Address418_28(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call AddItem329_32(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub PrintLine424_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load178_32(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call AddItem457_0(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Print196_28(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub Find424_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find66_4(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Load278_28(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call SubTotal41_36(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function FindNext424_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll350_29(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Total78_34(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call FindNext413_18(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Add424_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext85_22(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Print102_26(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Total311_5(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub AddItem424_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub273_30(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Sub29_34(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Find123_19(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function Address424_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add487_17(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call PrintLine198_15(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call FindNext128_39(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Sub424_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal64_25(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call AddItem305_32(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call AddItem192_1(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub Total424_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load302_28(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call PrintLine367_2(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Add357_27(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function SubTotal424_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add110_34(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Find39_31(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call LoadAll293_38(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Load424_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll169_6(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Find346_0(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call LoadAll34_9(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub LoadAll424_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address46_4(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Add104_16(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Add139_17(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function Print424_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total96_28(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Load297_33(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Sub221_22(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub PrintLine424_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add238_38(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call LoadAll196_39(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Load136_38(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub Find424_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load126_24(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call FindNext197_18(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Print490_34(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function FindNext424_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add183_9(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Sub148_23(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Sub39_0(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Add424_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total461_23(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Find174_28(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call AddItem286_39(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub AddItem424_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll243_28(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call LoadAll370_9(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Add154_26(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function Address424_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load389_1(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call PrintLine371_10(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call AddItem54_31(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Sub424_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll116_23(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call FindNext335_24(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Find309_25(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub Total424_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine236_13(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Add107_1(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Find179_35(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function SubTotal424_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print287_9(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call SubTotal145_16(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Address113_33(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Load424_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem252_13(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Total258_22(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call SubTotal39_14(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub LoadAll424_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal168_5(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Print53_27(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Address392_6(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function Print424_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal352_13(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Address89_9(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call LoadAll332_11(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub PrintLine424_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll292_15(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Address108_38(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Load263_7(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub Find424_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext468_35(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call PrintLine151_38(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call PrintLine283_38(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function FindNext424_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print193_31(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Sub107_16(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call PrintLine13_8(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Add424_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem193_36(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Total339_1(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Address99_23(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub AddItem424_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find58_0(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Total448_36(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Find247_3(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function Address424_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem4_33(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Load250_8(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Sub225_18(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Sub424_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address26_24(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Load316_38(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call LoadAll144_19(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub Total424_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total132_4(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Sub447_0(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call FindNext238_13(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Public Function SubTotal424_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal171_26(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Sub62_25(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call Total275_17(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Function
Sub Load424_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal52_37(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Address387_11(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call AddItem373_0(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
Private Sub LoadAll424_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address191_27(i) ' calls another
    total = total + x * 1 + Counter424
    total = total + x * 2 + Counter424
    total = total + x * 3 + Counter424
    Call Total370_6(i) ' calls another
    total = total + x * 5 + Counter424
    total = total + x * 6 + Counter424
    total = total + x * 7 + Counter424
    Call AddItem75_22(i) ' calls another
    total = total + x * 9 + Counter424
    total = total + x * 10 + Counter424
    total = total + x * 11 + Counter424
End Sub
