Attribute VB_Name = "Module94"
Option Explicit
Declare Function GetTick94& Lib "kernel32" ()
Global Counter94 As Long
Global Const LIMIT94 = 100 ' upper bound
Private Sub Find94_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print484_16(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call PrintLine279_6(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Find498_16(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function FindNext94_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine8_1(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Add407_13(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Print488_12(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Add94_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem219_10(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Find26_32(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Print209_3(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub AddItem94_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub134_25(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Find383_11(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call AddItem203_26(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function Address94_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add98_34(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Total177_31(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call LoadAll257_14(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Sub94_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print425_39(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Total414_22(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call AddItem385_12(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub Total94_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print293_39(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Find225_1(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Total445_27(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function SubTotal94_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal95_18(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Sub411_0(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call AddItem150_7(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Load94_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find201_1(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Total171_37(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Sub441_30(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub LoadAll94_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load81_33(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Print301_7(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Print362_18(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function Print94_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine103_14(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Total170_38(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call FindNext89_18(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub PrintLine94_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll102_13(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Total195_37(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Address283_19(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub Find94_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext111_32(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Total392_20(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Address105_29(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function FindNext94_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add130_26(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Print195_29(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call FindNext290_21(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Add94_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add218_22(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Find311_35(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Find0_22(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub AddItem94_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total257_23(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Add468_24(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Add76_32(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function Address94_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add477_3(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Total475_21(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Print20_36(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Sub94_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load282_12(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Load428_34(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Find95_11(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub Total94_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal283_22(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call FindNext267_20(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Sub233_10(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function SubTotal94_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll425_26(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call LoadAll490_33(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call AddItem360_1(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Load94_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll130_33(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Add90_6(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Load189_33(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub LoadAll94_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll133_18(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Total277_15(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Find495_31(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function Print94_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load314_28(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call SubTotal31_22(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call AddItem104_29(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub PrintLine94_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total102_10(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Load213_33(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call SubTotal486_35(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub Find94_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total52_36(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Find3_19(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Total420_16(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function FindNext94_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print42_14(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call LoadAll220_15(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call AddItem302_35(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Add94_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem220_33(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Total66_34(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Sub40_11(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub AddItem94_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine52_5(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Find157_33(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Load405_21(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function Address94_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address412_10(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Print190_34(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Add94_26(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Sub94_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add300_36(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Print36_8(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Total404_8(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub Total94_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal405_32(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Print495_29(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call SubTotal33_32(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function SubTotal94_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print108_8(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Add308_4(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call FindNext492_35(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Load94_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add163_17(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Sub44_7(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call FindNext59_36(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub LoadAll94_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine207_30(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Find158_8(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call PrintLine36_33(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function Print94_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address289_25(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Add47_37(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call AddItem89_8(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub PrintLine94_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine191_34(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Find464_38(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call AddItem11_38(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub Find94_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load343_23(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Find51_7(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Load445_5(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Public Function FindNext94_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext22_37(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Print22_34(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Address445_37(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Function
Sub Add94_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print3_29(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call Load277_5(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call SubTotal187_22(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
Private Sub AddItem94_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub140_19(i) ' calls another
    total = total + x * 1 + Counter94
    total = total + x * 2 + Counter94
    total = total + x * 3 + Counter94
    Call PrintLine9_12(i) ' calls another
    total = total + x * 5 + Counter94
    total = total + x * 6 + Counter94
    total = total + x * 7 + Counter94
    Call Load0_6(i) ' calls another
    total = total + x * 9 + Counter94
    total = total + x * 10 + Counter94
    total = total + x * 11 + Counter94
End Sub
