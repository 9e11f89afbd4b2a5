Attribute VB_Name = "Module493"
Option Explicit
Declare Function GetTick493& Lib "kernel32" ()
Global Counter493 As Long
Global Const LIMIT493 = 100 ' upper bound
Private Sub AddItem493_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll147_4(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call FindNext445_10(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call FindNext238_13(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function Address493_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine250_11(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call SubTotal200_21(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Total103_9(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Sub493_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext282_17(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call SubTotal445_28(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Add102_6(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub Total493_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find168_22(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call LoadAll130_9(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Print248_0(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function SubTotal493_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load246_12(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Print49_31(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call PrintLine116_13(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Load493_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load343_23(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call AddItem407_14(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call LoadAll331_24(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub LoadAll493_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address294_32(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call SubTotal481_16(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Find247_27(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function Print493_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal109_16(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Sub482_13(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Total165_31(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub PrintLine493_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total354_22(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Total159_1(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Find184_18(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub Find493_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find119_35(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Print230_18(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call LoadAll207_4(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function FindNext493_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total139_21(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Find12_22(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Sub160_11(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Add493_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal491_30(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Address480_2(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call AddItem211_30(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub AddItem493_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext44_27(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Load66_0(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Print139_25(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function Address493_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine180_9(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Address104_6(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call SubTotal371_6(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Sub493_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll414_13(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call PrintLine376_17(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Address433_1(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub Total493_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext433_10(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Address460_22(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Print408_8(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function SubTotal493_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add456_0(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call SubTotal152_9(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call SubTotal127_34(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Load493_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal43_34(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Sub116_7(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call AddItem237_16(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub LoadAll493_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add348_36(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call FindNext274_37(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call LoadAll219_16(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function Print493_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine201_36(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Find165_25(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Address485_9(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub PrintLine493_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine93_12(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call FindNext278_21(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Add438_6(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub Find493_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add297_39(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Load195_39(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call LoadAll248_23(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function FindNext493_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find498_16(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call FindNext217_22(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Add219_21(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Add493_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem320_5(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Load28_26(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Find415_3(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub AddItem493_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add79_5(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Add76_32(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Load232_38(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function Address493_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem214_3(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call AddItem149_32(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call AddItem426_31(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Sub493_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem404_5(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Total56_20(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call LoadAll86_5(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub Total493_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll177_34(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Total339_37(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Add80_4(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function SubTotal493_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine62_7(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Find79_27(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Total325_15(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Load493_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address456_38(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call LoadAll213_34(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Add418_2(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub LoadAll493_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total313_27(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call LoadAll258_37(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Add430_26(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function Print493_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total373_15(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Load71_19(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Address356_30(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub PrintLine493_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add476_28(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call LoadAll387_16(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Find266_32(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub Find493_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal105_32(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Sub163_8(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call PrintLine56_1(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function FindNext493_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print6_2(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Address49_1(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Load495_39(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Add493_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub375_36(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Add241_11(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Address115_31(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub AddItem493_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine174_39(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Print238_34(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call FindNext229_10(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Public Function Address493_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal118_7(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Total370_30(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call Load187_35(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Function
Sub Sub493_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll175_36(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call SubTotal276_17(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call PrintLine78_27(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
Private Sub Total493_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load336_30(i) ' calls another
    total = total + x * 1 + Counter493
    total = total + x * 2 + Counter493
    total = total + x * 3 + Counter493
    Call Load116_34(i) ' calls another
    total = total + x * 5 + Counter493
    total = total + x * 6 + Counter493
    total = total + x * 7 + Counter493
    Call PrintLine48_33(i) ' calls another
    total = total + x * 9 + Counter493
    total = total + x * 10 + Counter493
    total = total + x * 11 + Counter493
End Sub
