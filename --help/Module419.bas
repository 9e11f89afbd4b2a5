Attribute VB_Name = "Module419"
Option Explicit
Declare Function GetTick419& Lib "kernel32" ()
Global Counter419 As Long
Global Const LIMIT419 = 100 ' upper bound
Private Sub FindNext419_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext248_3(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call AddItem129_28(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Total181_3(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Add419_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal426_11(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Load145_5(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call PrintLine224_13(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub AddItem419_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total348_16(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Sub271_32(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call LoadAll288_7(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub Address419_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine388_5(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call SubTotal432_5(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Add155_25(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Sub419_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address419_39(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Find212_38(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Add342_18(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub Total419_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem209_20(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Load408_30(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call PrintLine338_31(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub SubTotal419_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address6_20(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Add146_22(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call LoadAll259_0(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Load419_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll419_20(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Print257_3(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call LoadAll48_19(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub LoadAll419_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine55_38(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Total16_24(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call SubTotal362_3(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub Print419_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub145_14(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Address134_0(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call LoadAll344_23(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function PrintLine419_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print19_13(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Sub314_13(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call FindNext180_23(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub Find419_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext67_4(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call SubTotal106_31(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Sub435_24(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub FindNext419_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add402_18(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Find384_22(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Total24_16(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Add419_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext359_12(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Total144_4(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Total22_30(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub AddItem419_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem407_38(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Sub372_15(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Print64_4(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub Address419_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address444_2(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call PrintLine378_27(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Find209_17(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Sub419_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem7_30(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Total58_18(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Address457_25(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub Total419_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext40_31(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Find255_7(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Total173_11(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub SubTotal419_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find420_34(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call LoadAll198_37(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Load411_39(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Load419_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub30_33(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Print167_9(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call SubTotal28_13(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub LoadAll419_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add403_5(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Address259_7(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call FindNext263_12(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub Print419_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total465_7(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Total1_15(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Load259_11(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function PrintLine419_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal99_14(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call PrintLine168_33(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Sub174_21(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub Find419_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext107_12(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Address366_20(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Load283_23(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub FindNext419_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print475_1(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call FindNext67_16(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Total350_26(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Add419_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll85_18(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Total464_8(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Find477_37(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub AddItem419_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add316_20(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call SubTotal233_12(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call SubTotal88_25(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub Address419_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub305_10(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call SubTotal329_36(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call PrintLine174_39(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Sub419_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub89_10(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Print453_23(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Sub366_21(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub Total419_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load451_35(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Total43_9(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Total180_4(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub SubTotal419_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find26_20(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Address83_15(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Print100_16(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Load419_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add460_8(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Add420_0(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Add105_27(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub LoadAll419_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address388_22(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Add2_10(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call LoadAll486_25(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub Print419_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print307_37(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Load247_11(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call SubTotal467_30(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function PrintLine419_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address180_14(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Print452_24(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Find82_36(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub Find419_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address50_36(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call AddItem263_26(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Sub70_29(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub FindNext419_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal429_32(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Print124_28(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call LoadAll254_5(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Public Function Add419_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal59_18(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call PrintLine66_3(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Address103_7(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Function
Sub AddItem419_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total138_22(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Print295_25(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Address498_8(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
Private Sub Address419_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll105_22(i) ' calls another
    total = total + x * 1 + Counter419
    total = total + x * 2 + Counter419
    total = total + x * 3 + Counter419
    Call Print276_32(i) ' calls another
    total = total + x * 5 + Counter419
    total = total + x * 6 + Counter419
    total = total + x * 7 + Counter419
    Call Find145_21(i) ' calls another
    total = total + x * 9 + Counter419
    total = total + x * 10 + Counter419
    total = total + x * 11 + Counter419
End Sub
