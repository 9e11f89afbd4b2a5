VERSION 5.00
Begin VB.Form Form115
   Caption = "Form115"
   Icon = "Form115.frx":0000
End
Attribute VB_Name = "Form115"
Option Explicit
Declare Function GetTick115& Lib "kernel32" ()
Global Counter115 As Long
Global Const LIMIT115 = 100 ' upper bound
Dim mCount115 As Long, mName115$
Dim mGrid115(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine91_14(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call PrintLine122_19(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Load193_5(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Print115_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print86_18(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Total156_4(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Find118_0(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub PrintLine115_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal144_17(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Load40_14(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call LoadAll409_6(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Find115_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load19_35(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call FindNext279_20(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Print177_35(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext87_20(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call SubTotal418_19(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call SubTotal13_4(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub Add115_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total448_24(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call SubTotal484_25(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Sub24_39(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub AddItem115_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext400_19(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call PrintLine53_28(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call LoadAll54_1(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Address115_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem469_0(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Total225_7(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Print9_11(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem458_23(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call AddItem393_16(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Sub278_25(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Total115_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find376_18(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call SubTotal495_38(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call AddItem277_12(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function SubTotal115_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll56_11(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Print451_25(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Find293_29(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub Load115_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find498_28(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call PrintLine267_6(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Address61_1(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext419_12(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call SubTotal329_24(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Address191_3(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Print115_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem477_28(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Address448_10(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call FindNext399_8(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub PrintLine115_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find94_0(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call LoadAll21_10(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Add423_33(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Find115_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub104_7(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Total69_31(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Load398_4(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll498_37(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call SubTotal40_1(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call PrintLine185_16(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub Add115_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem83_2(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Sub147_0(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call PrintLine368_13(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub AddItem115_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address324_2(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Find140_38(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Address27_11(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Address115_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total112_24(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Print275_33(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Total21_19(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total448_24(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call AddItem221_20(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Print340_16(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Total115_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total154_18(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Sub277_26(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Load106_8(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function SubTotal115_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total164_20(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Print255_17(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Sub124_11(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub Load115_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine271_26(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Total73_3(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Sub306_21(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total404_32(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Sub167_4(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call PrintLine80_37(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Print115_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll265_30(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Print496_16(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Total89_11(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub PrintLine115_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load430_8(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Find276_10(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call LoadAll163_36(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Find115_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll325_18(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Load238_32(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call PrintLine293_4(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add392_28(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call SubTotal135_38(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Print439_13(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub Add115_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem339_22(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Add61_23(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call SubTotal365_24(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub AddItem115_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add191_13(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Add310_38(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Address467_3(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Address115_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find261_37(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Sub275_16(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Find22_36(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem291_10(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Sub345_18(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call AddItem210_19(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Total115_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load216_30(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Total189_19(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Load175_23(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function SubTotal115_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal41_24(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Address144_38(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call PrintLine229_20(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub Load115_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add481_35(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Sub314_25(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Address95_39(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load352_2(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Load13_5(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call AddItem148_9(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Public Function Print115_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll220_39(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Load67_23(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call Address469_37(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Function
Sub PrintLine115_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load366_24(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call LoadAll155_20(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call PrintLine205_8(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
Private Sub Find115_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine183_18(i) ' calls another
    mCount115 = mCount115 + 1
    total = total + x * 2 + Counter115
    total = total + x * 3 + Counter115
    Call Print322_10(i) ' calls another
    mCount115 = mCount115 + 5
    total = total + x * 6 + Counter115
    total = total + x * 7 + Counter115
    Call SubTotal101_36(i) ' calls another
    mCount115 = mCount115 + 9
    total = total + x * 10 + Counter115
    total = total + x * 11 + Counter115
End Sub
