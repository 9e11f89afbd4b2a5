Attribute VB_Name = "Module54"
Option Explicit
Declare Function GetTick54& Lib "kernel32" ()
Global Counter54 As Long
Global Const LIMIT54 = 100 ' upper bound
Private Sub Load54_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print329_15(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Add126_30(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call SubTotal44_21(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function LoadAll54_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total256_24(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Add400_8(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Sub478_17(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub Print54_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine141_24(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Load39_3(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call FindNext194_9(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub PrintLine54_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print86_18(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Address238_28(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call LoadAll409_18(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function Find54_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total478_6(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Load327_39(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Total349_27(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub FindNext54_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load238_8(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Sub268_35(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call AddItem486_7(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub Add54_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find68_14(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Add4_32(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call LoadAll148_39(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function AddItem54_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total353_11(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call LoadAll465_22(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call FindNext157_34(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub Address54_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem85_12(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Print75_5(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call FindNext477_14(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub Sub54_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext342_5(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Address109_25(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Add48_0(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function Total54_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add364_8(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call AddItem238_3(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call AddItem465_4(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub SubTotal54_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub396_15(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Sub60_27(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Sub402_21(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub Load54_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total367_9(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Total160_12(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Print45_11(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function LoadAll54_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total58_30(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call LoadAll281_26(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call FindNext281_18(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub Print54_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total43_33(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Sub87_12(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Load25_5(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub PrintLine54_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext445_10(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Add168_24(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Print229_7(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function Find54_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total436_12(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Add133_35(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call SubTotal413_36(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub FindNext54_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total55_33(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Add89_7(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Load25_5(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub Add54_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem157_0(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call PrintLine115_14(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Total166_18(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function AddItem54_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem111_34(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Sub312_3(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Sub262_29(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub Address54_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal9_8(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Add64_32(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Find171_7(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub Sub54_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load13_17(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call LoadAll381_22(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call AddItem88_21(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function Total54_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal282_35(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call SubTotal15_26(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Sub147_12(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub SubTotal54_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal35_30(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call AddItem335_2(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call FindNext131_36(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub Load54_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address124_10(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Total8_8(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Sub310_29(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function LoadAll54_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find47_23(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call LoadAll380_11(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Address429_5(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub Print54_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal139_34(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Add236_28(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Sub139_20(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub PrintLine54_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print216_8(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Load128_34(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call SubTotal483_14(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function Find54_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address31_31(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Add450_18(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Load67_23(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub FindNext54_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add453_15(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call AddItem383_26(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call PrintLine496_5(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub Add54_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load215_7(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call PrintLine176_25(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Find111_19(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function AddItem54_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine30_15(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Address386_36(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Address352_10(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub Address54_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add69_39(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Total411_37(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call AddItem14_23(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub Sub54_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find213_37(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Find39_7(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Total45_7(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function Total54_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal233_24(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call SubTotal27_26(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Load159_27(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub SubTotal54_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem281_8(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Load77_25(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Address420_38(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub Load54_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal477_20(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Load136_2(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Find455_23(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Public Function LoadAll54_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem80_17(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call PrintLine60_21(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Load121_29(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Function
Sub Print54_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load221_37(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Print21_23(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call Add463_5(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
Private Sub PrintLine54_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find220_18(i) ' calls another
    total = total + x * 1 + Counter54
    total = total + x * 2 + Counter54
    total = total + x * 3 + Counter54
    Call Address244_10(i) ' calls another
    total = total + x * 5 + Counter54
    total = total + x * 6 + Counter54
    total = total + x * 7 + Counter54
    Call LoadAll365_26(i) ' calls another
    total = total + x * 9 + Counter54
    total = total + x * 10 + Counter54
    total = total + x * 11 + Counter54
End Sub
