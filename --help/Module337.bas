Attribute VB_Name = "Module337"
Option Explicit
Declare Function GetTick337& Lib "kernel32" ()
Global Counter337 As Long
Global Const LIMIT337 = 100 ' upper bound
Private Sub AddItem337_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine360_21(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Sub314_25(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call PrintLine222_39(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function Address337_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine55_14(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call LoadAll89_2(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call SubTotal17_12(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Sub337_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print438_38(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call PrintLine304_5(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Add232_20(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub Total337_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem8_29(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call FindNext485_30(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Address469_37(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function SubTotal337_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll2_17(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Total107_29(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Add357_15(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Load337_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print432_32(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call PrintLine327_18(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Sub194_13(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub LoadAll337_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load76_38(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Address176_6(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Print115_13(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function Print337_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total165_19(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call LoadAll300_7(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Address298_28(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub PrintLine337_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load182_16(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call LoadAll384_7(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call PrintLine388_29(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub Find337_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load357_33(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call SubTotal90_11(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call SubTotal169_28(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function FindNext337_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find44_14(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Load111_3(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call SubTotal211_22(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Add337_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem150_31(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call FindNext13_10(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call LoadAll438_13(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub AddItem337_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem440_17(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Sub479_16(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call LoadAll432_7(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function Address337_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add346_2(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Sub185_10(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Address25_1(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Sub337_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print304_16(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Find223_39(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call SubTotal234_35(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub Total337_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll341_2(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Load280_26(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Find480_22(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function SubTotal337_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub436_35(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Address106_16(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Total327_25(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Load337_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load87_39(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call PrintLine383_34(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call SubTotal157_16(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub LoadAll337_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal170_27(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Print467_33(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Total52_12(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function Print337_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal377_12(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call SubTotal249_20(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call LoadAll120_31(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub PrintLine337_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext27_20(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Total433_39(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Address353_33(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub Find337_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find334_12(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call AddItem421_0(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Sub67_20(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function FindNext337_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine212_37(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Find108_22(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Load281_13(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Add337_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load492_30(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Load143_19(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Load151_35(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub AddItem337_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem206_11(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call LoadAll288_31(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Load437_37(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function Address337_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll282_25(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Find379_15(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Load345_9(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Sub337_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add307_5(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call PrintLine480_21(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call PrintLine295_14(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub Total337_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll382_21(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Find170_20(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Total28_12(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function SubTotal337_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address242_24(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Load299_7(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call PrintLine235_38(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Load337_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print378_14(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call PrintLine176_13(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call LoadAll340_15(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub LoadAll337_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine448_17(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call AddItem228_1(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call FindNext366_5(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function Print337_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add296_16(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Load296_22(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Find498_28(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub PrintLine337_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext181_10(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call LoadAll120_7(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Address212_18(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub Find337_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print17_3(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Sub397_2(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call LoadAll251_32(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function FindNext337_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine369_24(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call SubTotal461_36(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call LoadAll497_26(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Add337_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print443_9(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call LoadAll230_17(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Total207_37(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub AddItem337_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total204_4(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Load63_3(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Print138_2(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Public Function Address337_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add306_18(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Add27_21(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Print427_25(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Function
Sub Sub337_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine111_6(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Total467_29(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Load315_27(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
Private Sub Total337_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total277_27(i) ' calls another
    total = total + x * 1 + Counter337
    total = total + x * 2 + Counter337
    total = total + x * 3 + Counter337
    Call Print109_7(i) ' calls another
    total = total + x * 5 + Counter337
    total = total + x * 6 + Counter337
    total = total + x * 7 + Counter337
    Call Add379_17(i) ' calls another
    total = total + x * 9 + Counter337
    total = total + x * 10 + Counter337
    total = total + x * 11 + Counter337
End Sub
