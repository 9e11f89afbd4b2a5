VERSION 5.00
Begin VB.Form Form150
   Caption = "Form150"
   Icon = "Form150.frx":0000
End
Attribute VB_Name = "Form150"
Option Explicit
Declare Function GetTick150& Lib "kernel32" ()
Global Counter150 As Long
Global Const LIMIT150 = 100 ' upper bound
Dim mCount150 As Long, mName150$
Dim mGrid150(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll481_6(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call FindNext85_34(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call AddItem184_21(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function LoadAll150_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total216_4(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Print405_35(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call PrintLine213_36(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub Print150_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext460_7(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call LoadAll201_22(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Total279_13(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub PrintLine150_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load23_7(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call AddItem262_3(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Total194_14(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address481_13(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Load34_8(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Address350_12(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub FindNext150_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address265_25(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Add155_13(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Find221_5(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub Add150_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find247_39(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call FindNext285_2(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call LoadAll266_29(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function AddItem150_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address186_20(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Address127_7(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call LoadAll83_20(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find25_33(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Find335_23(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Print305_39(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub Sub150_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem455_26(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call AddItem93_16(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call PrintLine86_19(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function Total150_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem5_20(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call PrintLine341_16(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call LoadAll262_33(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub SubTotal150_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print380_0(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call PrintLine37_8(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Address110_24(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll387_4(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Print473_3(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Add350_22(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function LoadAll150_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext293_18(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Address347_27(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call SubTotal132_29(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub Print150_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address34_4(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Total417_19(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call AddItem107_26(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub PrintLine150_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total445_39(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Print155_9(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Sub209_22(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load4_26(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call SubTotal415_34(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Find326_8(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub FindNext150_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll6_1(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Add334_2(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Print358_34(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub Add150_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine265_20(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Find486_4(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Find215_35(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function AddItem150_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal330_23(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call AddItem240_37(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Load334_20(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll272_23(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Add451_17(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call AddItem154_3(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub Sub150_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find88_30(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Add143_37(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Find331_3(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function Total150_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll112_27(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Total39_37(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Address496_34(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub SubTotal150_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load458_4(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call SubTotal32_21(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Load132_18(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext249_38(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Total302_26(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Add425_7(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function LoadAll150_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print433_7(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Print288_8(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call AddItem245_20(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub Print150_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext494_9(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Address256_22(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Add398_34(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub PrintLine150_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load483_15(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Find305_17(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Load362_16(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub151_20(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Total467_17(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call PrintLine326_31(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub FindNext150_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load12_6(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call LoadAll306_37(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Add345_39(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub Add150_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find52_30(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Load272_34(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Add1_11(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function AddItem150_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext285_14(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Total375_13(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Load185_37(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find95_11(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Address176_18(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Load89_13(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub Sub150_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add253_35(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call AddItem86_23(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Print119_21(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function Total150_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total39_13(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Address52_34(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Find254_8(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub SubTotal150_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem83_38(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call SubTotal235_10(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Sub225_6(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print7_1(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Load159_15(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call SubTotal27_26(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Public Function LoadAll150_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll421_6(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Print1_19(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Address262_4(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Function
Sub Print150_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find348_22(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call Total202_30(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call AddItem238_27(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
Private Sub PrintLine150_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal49_28(i) ' calls another
    mCount150 = mCount150 + 1
    total = total + x * 2 + Counter150
    total = total + x * 3 + Counter150
    Call FindNext34_37(i) ' calls another
    mCount150 = mCount150 + 5
    total = total + x * 6 + Counter150
    total = total + x * 7 + Counter150
    Call Add85_23(i) ' calls another
    mCount150 = mCount150 + 9
    total = total + x * 10 + Counter150
    total = total + x * 11 + Counter150
End Sub
