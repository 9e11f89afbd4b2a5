Attribute VB_Name = "Module288"
Option Explicit
Declare Function GetTick288& Lib "kernel32" ()
Global Counter288 As Long
Global Const LIMIT288 = 100 ' upper bound
Private Sub Add288_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll498_1(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Address43_19(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Address489_29(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function AddItem288_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load303_39(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call PrintLine206_31(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call PrintLine261_0(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub Address288_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find270_4(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Load160_38(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call FindNext163_4(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Sub288_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address193_25(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Address14_0(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Address432_2(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function Total288_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add313_35(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Print94_34(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call PrintLine354_15(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub SubTotal288_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load428_22(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call FindNext100_31(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Add93_3(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Load288_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll77_2(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call SubTotal458_15(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Address499_7(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function LoadAll288_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext498_5(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Print96_32(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call PrintLine320_37(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub Print288_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add212_28(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call PrintLine405_36(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call PrintLine361_20(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub PrintLine288_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print102_26(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Total484_0(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call AddItem344_29(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function Find288_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add41_19(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call LoadAll351_28(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Sub268_11(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub FindNext288_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext389_6(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Total307_33(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call AddItem16_21(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Add288_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total256_36(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call AddItem394_39(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Load20_34(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function AddItem288_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find393_25(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call PrintLine98_31(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Total116_20(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub Address288_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add77_31(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call FindNext350_21(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call PrintLine28_17(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Sub288_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load205_29(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Find89_17(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Address129_5(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function Total288_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total328_24(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call FindNext27_8(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call PrintLine388_29(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub SubTotal288_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load406_8(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call FindNext102_29(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Add425_7(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Load288_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total73_15(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call AddItem217_36(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Find44_38(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function LoadAll288_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal339_2(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Add321_27(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call AddItem301_36(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub Print288_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address337_1(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call PrintLine116_25(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Find269_29(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub PrintLine288_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load21_33(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call AddItem41_20(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Add44_4(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function Find288_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem87_10(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call FindNext441_38(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call PrintLine172_17(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub FindNext288_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total19_33(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Load294_12(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Address156_14(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Add288_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem181_0(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Load48_18(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Print349_7(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function AddItem288_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub129_6(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Total374_38(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Load409_17(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub Address288_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load467_7(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call PrintLine1_8(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call FindNext217_34(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Sub288_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine474_27(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call PrintLine349_32(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call AddItem410_35(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function Total288_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub454_5(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call PrintLine182_7(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call AddItem419_2(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub SubTotal288_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total63_1(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Load36_18(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call FindNext72_23(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Load288_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address478_28(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Find86_20(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call PrintLine109_8(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function LoadAll288_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print325_19(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Find292_18(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call AddItem387_22(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub Print288_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add381_39(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Find489_1(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call FindNext487_16(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub PrintLine288_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total137_35(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call LoadAll130_33(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Address399_23(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function Find288_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub478_29(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call AddItem299_14(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Find134_32(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub FindNext288_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem144_1(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Find300_22(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Add312_24(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Add288_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add109_11(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Total256_0(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Print153_11(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Public Function AddItem288_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total182_38(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Add357_39(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Address435_35(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Function
Sub Address288_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total68_8(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call Address218_12(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Address167_3(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
Private Sub Sub288_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub149_22(i) ' calls another
    total = total + x * 1 + Counter288
    total = total + x * 2 + Counter288
    total = total + x * 3 + Counter288
    Call PrintLine427_38(i) ' calls another
    total = total + x * 5 + Counter288
    total = total + x * 6 + Counter288
    total = total + x * 7 + Counter288
    Call Find421_9(i) ' calls another
    total = total + x * 9 + Counter288
    total = total + x * 10 + Counter288
    total = total + x * 11 + Counter288
End Sub
