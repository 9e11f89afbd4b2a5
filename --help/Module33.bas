Attribute VB_Name = "Module33"
Option Explicit
Declare Function GetTick33& Lib "kernel32" ()
Global Counter33 As Long
Global Const LIMIT33 = 100 ' upper bound
Private Sub PrintLine33_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine119_22(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Add300_24(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call LoadAll65_2(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function Find33_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext274_1(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call SubTotal103_34(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call LoadAll151_12(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub FindNext33_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext491_0(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Load431_7(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call FindNext256_31(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Add33_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add402_18(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Add128_16(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Load495_27(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function AddItem33_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print70_34(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Load475_23(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Total494_2(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub Address33_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print300_8(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Total322_30(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call FindNext498_29(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Sub33_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print248_0(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Add100_8(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call FindNext6_29(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function Total33_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print242_6(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call LoadAll168_31(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Find323_35(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub SubTotal33_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address236_6(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Find447_31(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call AddItem331_30(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Load33_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find482_20(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call PrintLine428_1(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call LoadAll27_16(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function LoadAll33_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll234_13(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Load483_15(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Load444_6(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub Print33_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find219_7(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Print438_26(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Total483_37(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub PrintLine33_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find385_9(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call PrintLine159_6(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Load191_31(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function Find33_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll472_3(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Sub115_32(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Sub335_4(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub FindNext33_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load460_2(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call AddItem214_27(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call LoadAll477_10(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Add33_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add12_24(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call PrintLine146_31(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call PrintLine219_18(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function AddItem33_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load113_1(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Load166_8(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call AddItem175_30(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub Address33_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address302_24(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call AddItem47_2(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Sub366_9(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Sub33_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll10_21(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call SubTotal140_33(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call SubTotal32_21(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function Total33_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal248_33(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call LoadAll270_25(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call FindNext454_1(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub SubTotal33_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem267_10(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Sub9_18(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call PrintLine108_33(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Load33_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine21_12(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Load425_25(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Total137_35(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function LoadAll33_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine390_39(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call SubTotal275_30(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Total495_25(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub Print33_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem272_17(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Add429_27(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Find357_1(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub PrintLine33_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext32_27(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call PrintLine0_21(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Load499_11(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function Find33_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address51_11(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Load483_39(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call FindNext498_17(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub FindNext33_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub493_14(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Address410_0(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Sub161_34(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Add33_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine306_27(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Print189_23(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Print374_30(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function AddItem33_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal341_36(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Load260_34(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Address13_25(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub Address33_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll25_6(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call PrintLine265_32(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call PrintLine49_32(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Sub33_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address494_36(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Address342_32(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call LoadAll95_20(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function Total33_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem229_12(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Add112_32(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call FindNext138_5(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub SubTotal33_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext24_11(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call LoadAll146_5(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call FindNext407_12(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Load33_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total228_28(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call AddItem454_27(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Print391_1(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function LoadAll33_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print266_30(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call SubTotal26_27(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Find313_21(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub Print33_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total323_29(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Address374_24(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Add303_21(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub PrintLine33_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext50_33(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call LoadAll401_38(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Find286_0(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Public Function Find33_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine466_35(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Total477_19(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call SubTotal224_21(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Function
Sub FindNext33_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine152_25(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Sub228_3(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call Load467_7(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
Private Sub Add33_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem337_36(i) ' calls another
    total = total + x * 1 + Counter33
    total = total + x * 2 + Counter33
    total = total + x * 3 + Counter33
    Call Total147_37(i) ' calls another
    total = total + x * 5 + Counter33
    total = total + x * 6 + Counter33
    total = total + x * 7 + Counter33
    Call AddItem308_29(i) ' calls another
    total = total + x * 9 + Counter33
    total = total + x * 10 + Counter33
    total = total + x * 11 + Counter33
End Sub
