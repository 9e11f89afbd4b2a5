Attribute VB_Name = "Module328"
Option Explicit
Declare Function GetTick328& Lib "kernel32" ()
Global Counter328 As Long
Global Const LIMIT328 = 100 ' upper bound
Private Sub Total328_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address24_38(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Add463_29(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Address308_30(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function SubTotal328_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find87_7(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Address169_13(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call SubTotal126_11(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Load328_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add190_2(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Total235_33(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call AddItem274_39(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub LoadAll328_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print150_14(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Print305_39(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Address3_35(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function Print328_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load252_30(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call AddItem408_13(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call FindNext272_15(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub PrintLine328_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine374_19(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Find270_4(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call PrintLine351_18(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub Find328_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address416_6(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Total435_25(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call AddItem24_25(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function FindNext328_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal437_0(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call LoadAll314_29(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Total230_14(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Add328_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total433_15(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Address393_29(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call AddItem377_20(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub AddItem328_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total207_25(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Total200_32(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Add236_16(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function Address328_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine67_2(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Add415_17(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Sub229_38(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Sub328_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext132_23(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Find99_31(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Total4_0(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub Total328_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load174_0(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Add240_36(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Add69_39(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function SubTotal328_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print116_12(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Print91_13(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Add357_3(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Load328_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total113_11(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Add132_12(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Print240_32(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub LoadAll328_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add228_12(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Print282_14(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call SubTotal40_37(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function Print328_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print210_38(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call PrintLine90_3(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call SubTotal388_25(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub PrintLine328_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find90_4(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Load486_0(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Find46_12(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub Find328_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add479_1(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Load381_9(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Load336_18(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function FindNext328_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load269_1(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Load176_22(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call AddItem293_20(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Add328_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll289_6(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Address161_33(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Print199_1(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub AddItem328_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address470_36(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call SubTotal359_18(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Load75_27(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function Address328_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print443_21(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Find21_13(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Sub140_19(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Sub328_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find115_15(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Find384_34(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call FindNext152_3(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub Total328_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext183_32(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call AddItem63_22(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Add10_14(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function SubTotal328_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address120_2(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call FindNext469_10(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Sub199_8(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Load328_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext23_0(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call LoadAll376_39(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Add104_4(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub LoadAll328_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address21_5(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call SubTotal7_10(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Add386_10(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function Print328_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add76_32(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call LoadAll326_17(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call PrintLine369_12(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub PrintLine328_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub72_27(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Address48_2(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Address256_22(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub Find328_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext402_17(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call AddItem203_2(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call SubTotal120_17(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function FindNext328_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine92_1(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Load85_29(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call SubTotal392_9(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Add328_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address470_0(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call SubTotal406_19(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Find399_19(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub AddItem328_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address37_13(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call PrintLine45_36(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call SubTotal387_38(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function Address328_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal414_23(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Find327_31(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Total68_32(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Sub328_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext356_27(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Find221_5(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call PrintLine317_4(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub Total328_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine457_32(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Load35_19(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call AddItem35_26(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Public Function SubTotal328_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll390_13(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call FindNext494_21(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call FindNext335_36(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Function
Sub Load328_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext295_16(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Sub15_0(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call FindNext137_30(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
Private Sub LoadAll328_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find50_8(i) ' calls another
    total = total + x * 1 + Counter328
    total = total + x * 2 + Counter328
    total = total + x * 3 + Counter328
    Call Load229_5(i) ' calls another
    total = total + x * 5 + Counter328
    total = total + x * 6 + Counter328
    total = total + x * 7 + Counter328
    Call Print397_19(i) ' calls another
    total = total + x * 9 + Counter328
    total = total + x * 10 + Counter328
    total = total + x * 11 + Counter328
End Sub
