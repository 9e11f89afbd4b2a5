Attribute VB_Name = "Module254"
Option Explicit
Declare Function GetTick254& Lib "kernel32" ()
Global Counter254 As Long
Global Const LIMIT254 = 100 ' upper bound
Private Sub Address254_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub21_18(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Total455_29(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call AddItem478_27(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Sub254_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print285_11(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Print20_12(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call SubTotal177_20(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub Total254_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find494_32(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call LoadAll132_19(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Load55_35(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub SubTotal254_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address402_20(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Find250_24(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call PrintLine245_4(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Load254_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll401_14(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Add428_16(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Find419_23(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub LoadAll254_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem353_20(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Total431_5(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Total475_9(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub Print254_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load86_4(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Sub408_39(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Find208_30(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function PrintLine254_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find154_12(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call LoadAll221_2(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Add31_17(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub Find254_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext240_11(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call FindNext450_5(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Address84_38(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub FindNext254_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal170_15(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Find135_19(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Add412_20(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Add254_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find290_32(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call LoadAll88_15(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call SubTotal65_12(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub AddItem254_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll73_18(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call FindNext96_11(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Find115_3(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub Address254_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub486_21(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Add333_39(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Print407_21(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Sub254_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add3_21(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Add215_13(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call LoadAll398_17(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub Total254_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total323_17(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Add417_3(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call SubTotal439_34(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub SubTotal254_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load5_25(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call SubTotal113_12(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call AddItem26_35(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Load254_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal366_35(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Load431_19(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Find202_24(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub LoadAll254_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add392_16(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call LoadAll307_24(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Add141_3(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub Print254_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add71_1(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call LoadAll416_35(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call AddItem87_22(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function PrintLine254_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address394_4(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call AddItem140_17(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Add311_25(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub Find254_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext58_37(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Load172_2(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Find313_33(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub FindNext254_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load380_22(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call FindNext66_29(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call PrintLine247_14(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Add254_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub54_33(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call FindNext178_13(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call SubTotal199_22(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub AddItem254_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine444_33(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call FindNext250_13(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Load266_4(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub Address254_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll151_0(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call LoadAll498_13(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call LoadAll297_10(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Sub254_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll34_9(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Sub495_12(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Print330_26(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub Total254_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal494_15(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call AddItem298_39(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Print398_18(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub SubTotal254_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext440_27(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Load260_10(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Sub35_28(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Load254_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem303_34(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Address85_13(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Find402_4(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub LoadAll254_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load389_25(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Add419_25(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call AddItem287_26(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub Print254_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total275_29(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Print222_14(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Total146_38(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function PrintLine254_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub246_33(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call PrintLine12_21(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call LoadAll60_7(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub Find254_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal107_6(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call SubTotal73_4(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Sub455_4(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub FindNext254_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine271_2(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call PrintLine64_17(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call PrintLine358_35(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Add254_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print433_31(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Total316_36(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call AddItem159_10(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub AddItem254_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total25_27(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Load282_12(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call AddItem387_34(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub Address254_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find129_37(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call AddItem340_21(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Sub241_26(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Public Function Sub254_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll469_6(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Add63_9(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Total443_5(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Function
Sub Total254_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext430_13(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Sub250_29(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Address252_38(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
Private Sub SubTotal254_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext200_3(i) ' calls another
    total = total + x * 1 + Counter254
    total = total + x * 2 + Counter254
    total = total + x * 3 + Counter254
    Call Load250_8(i) ' calls another
    total = total + x * 5 + Counter254
    total = total + x * 6 + Counter254
    total = total + x * 7 + Counter254
    Call Print360_8(i) ' calls another
    total = total + x * 9 + Counter254
    total = total + x * 10 + Counter254
    total = total + x * 11 + Counter254
End Sub
