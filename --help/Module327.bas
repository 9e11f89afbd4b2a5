Attribute VB_Name = "Module327"
Option Explicit
Declare Function GetTick327& Lib "kernel32" ()
Global Counter327 As Long
Global Const LIMIT327 = 100 ' upper bound
Private Sub Sub327_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll294_25(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Find455_35(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call PrintLine57_24(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function Total327_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print396_8(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call FindNext280_7(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call FindNext254_9(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub SubTotal327_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine209_16(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call SubTotal24_5(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Load369_9(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Load327_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print330_2(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call LoadAll267_28(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call FindNext283_28(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function LoadAll327_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address106_16(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Load432_18(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call LoadAll5_38(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub Print327_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find220_18(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call AddItem120_1(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Add309_39(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub PrintLine327_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem26_23(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call FindNext41_6(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Load166_32(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function Find327_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total13_39(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Load0_6(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call LoadAll166_21(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub FindNext327_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal173_12(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call LoadAll158_17(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Address309_29(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Add327_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll409_18(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Add154_14(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call FindNext128_39(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function AddItem327_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load453_9(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call FindNext412_31(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Add211_29(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub Address327_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll359_32(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Sub91_20(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Load183_39(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Sub327_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total166_6(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Find57_1(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Print263_21(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function Total327_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total140_32(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Address354_32(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call AddItem320_17(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub SubTotal327_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine69_12(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Print419_9(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Find106_24(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Load327_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext390_5(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Sub292_35(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Total72_28(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function LoadAll327_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total405_7(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Load314_4(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Address214_16(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub Print327_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal226_7(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call PrintLine341_4(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call AddItem17_32(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub PrintLine327_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find69_37(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Sub229_2(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Print452_24(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function Find327_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem338_35(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Total251_29(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Sub276_15(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub FindNext327_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll0_7(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call AddItem319_18(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Sub233_34(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Add327_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load83_31(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Total64_12(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Load150_36(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function AddItem327_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll458_17(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Add460_8(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Sub207_36(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub Address327_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address435_11(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Add87_9(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Add199_29(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Sub327_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total448_0(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call LoadAll235_24(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call FindNext106_25(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function Total327_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll267_4(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call PrintLine272_13(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Sub86_1(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub SubTotal327_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine295_26(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Sub265_38(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call SubTotal119_30(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Load327_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total184_0(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call LoadAll377_2(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Find384_34(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function LoadAll327_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add188_16(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Address282_32(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Address191_39(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub Print327_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find409_33(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call PrintLine281_4(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Print75_29(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub PrintLine327_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load117_33(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Find156_10(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Load386_16(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function Find327_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal266_3(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Find281_17(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Address288_38(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub FindNext327_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find327_19(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call FindNext291_20(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Print377_27(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Add327_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine14_31(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Address322_4(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Total34_6(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function AddItem327_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem164_29(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Load418_32(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Sub482_37(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub Address327_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total182_2(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Sub174_33(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Find173_17(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Sub327_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print301_19(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call PrintLine87_6(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call SubTotal169_4(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Public Function Total327_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find486_16(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Find285_25(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Add147_9(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Function
Sub SubTotal327_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add146_10(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Print297_11(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call LoadAll207_4(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
Private Sub Load327_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine92_1(i) ' calls another
    total = total + x * 1 + Counter327
    total = total + x * 2 + Counter327
    total = total + x * 3 + Counter327
    Call Find224_2(i) ' calls another
    total = total + x * 5 + Counter327
    total = total + x * 6 + Counter327
    total = total + x * 7 + Counter327
    Call Print344_0(i) ' calls another
    total = total + x * 9 + Counter327
    total = total + x * 10 + Counter327
    total = total + x * 11 + Counter327
End Sub
