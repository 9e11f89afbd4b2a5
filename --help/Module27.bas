Attribute VB_Name = "Module27"
Option Explicit
Declare Function GetTick27& Lib "kernel32" ()
Global Counter27 As Long
Global Const LIMIT27 = 100 ' upper bound
Private Sub Sub27_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add458_34(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Total338_14(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call PrintLine38_19(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function Total27_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal4_1(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call FindNext374_9(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Find342_4(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub SubTotal27_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print465_23(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call FindNext225_38(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call AddItem170_35(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Load27_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine388_5(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call LoadAll50_17(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call SubTotal193_4(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function LoadAll27_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find154_24(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call LoadAll390_37(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Print269_39(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub Print27_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub400_23(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call FindNext382_25(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Total168_16(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub PrintLine27_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add6_6(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call FindNext203_24(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Print264_32(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function Find27_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find390_28(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Total270_34(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call LoadAll320_11(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub FindNext27_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print108_20(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Sub400_35(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Sub117_18(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Add27_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print44_12(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Sub461_10(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Load332_22(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function AddItem27_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine483_18(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call LoadAll69_10(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call SubTotal138_35(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub Address27_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext180_35(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Print475_1(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call FindNext35_12(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Sub27_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print122_18(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call AddItem166_27(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call AddItem120_13(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function Total27_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext268_31(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call LoadAll82_21(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Total176_32(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub SubTotal27_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll442_21(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Address201_29(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call SubTotal119_30(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Load27_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find121_9(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Total333_7(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Find273_25(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function LoadAll27_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem21_4(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call PrintLine337_32(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call SubTotal498_35(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub Print27_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add398_22(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Add150_18(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call FindNext320_39(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub PrintLine27_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine136_5(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Add317_31(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Address25_37(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function Find27_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine426_15(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call PrintLine10_35(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Sub441_6(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub FindNext27_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal220_1(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Load421_5(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call LoadAll93_10(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Add27_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll242_17(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call AddItem88_21(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call AddItem262_15(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function AddItem27_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add385_23(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Sub181_38(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Print386_18(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub Address27_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address61_1(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Print319_37(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Add497_19(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Sub27_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll142_9(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Find197_5(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Sub257_10(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function Total27_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total331_33(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call FindNext250_1(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Add100_32(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub SubTotal27_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add102_6(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Total39_13(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call FindNext215_0(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Load27_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll355_0(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Address91_19(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Load114_36(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function LoadAll27_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print160_16(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Find299_11(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call FindNext224_3(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub Print27_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem178_27(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call PrintLine252_9(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Address485_9(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub PrintLine27_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find49_9(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call FindNext238_1(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call LoadAll482_17(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function Find27_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub25_2(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call FindNext276_11(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Total405_7(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub FindNext27_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find446_32(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Load442_32(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Find4_18(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Add27_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll291_4(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call SubTotal479_30(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call PrintLine37_32(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function AddItem27_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load268_26(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call AddItem155_2(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call PrintLine458_7(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub Address27_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine352_5(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Address38_36(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call AddItem395_14(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Sub27_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem42_19(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call FindNext416_39(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call FindNext54_29(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Public Function Total27_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print240_8(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Sub165_6(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Sub490_17(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Function
Sub SubTotal27_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load257_1(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Print53_39(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call SubTotal409_4(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
Private Sub Load27_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print264_20(i) ' calls another
    total = total + x * 1 + Counter27
    total = total + x * 2 + Counter27
    total = total + x * 3 + Counter27
    Call Print488_36(i) ' calls another
    total = total + x * 5 + Counter27
    total = total + x * 6 + Counter27
    total = total + x * 7 + Counter27
    Call Print339_5(i) ' calls another
    total = total + x * 9 + Counter27
    total = total + x * 10 + Counter27
    total = total + x * 11 + Counter27
End Sub
