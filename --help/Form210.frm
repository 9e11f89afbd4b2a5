VERSION 5.00
Begin VB.Form Form210
   Caption = "Form210"
   Icon = "Form210.frx":0000
End
Attribute VB_Name = "Form210"
Option Explicit
Declare Function GetTick210& Lib "kernel32" ()
Global Counter210 As Long
Global Const LIMIT210 = 100 ' upper bound
Dim mCount210 As Long, mName210$
Dim mGrid210(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll47_8(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Add214_2(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Sub387_36(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function LoadAll210_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add475_5(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Add440_4(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Sub177_30(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub Print210_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add364_32(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Print437_39(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Total346_6(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub PrintLine210_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal199_22(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Address136_10(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call SubTotal389_36(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total108_28(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Address348_38(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call FindNext389_6(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub FindNext210_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find135_7(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Total303_37(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call SubTotal20_9(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub Add210_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine337_32(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call LoadAll190_21(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Find426_28(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function AddItem210_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find166_12(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Find382_36(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Print54_38(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine486_3(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Find298_24(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Total285_19(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub Sub210_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add399_9(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Sub257_34(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Find32_14(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function Total210_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal125_24(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call SubTotal427_34(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Load447_3(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub SubTotal210_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem446_23(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Sub223_32(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call SubTotal434_3(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find344_14(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call LoadAll474_25(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Address98_12(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function LoadAll210_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add11_37(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call SubTotal398_15(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call LoadAll4_3(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub Print210_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine450_3(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Load444_18(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call SubTotal14_39(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub PrintLine210_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll322_21(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Find206_32(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Load135_3(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem323_26(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call AddItem138_31(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Address432_14(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub FindNext210_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add205_35(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Total410_2(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Address328_10(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub Add210_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal251_18(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call LoadAll392_35(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call SubTotal93_20(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function AddItem210_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem51_22(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call FindNext33_26(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Total457_39(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll103_0(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Total392_20(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call PrintLine208_29(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub Sub210_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address467_39(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call SubTotal327_14(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Address346_28(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function Total210_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load471_15(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Add209_19(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Add358_26(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub SubTotal210_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem11_2(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call FindNext170_9(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Load374_28(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal269_36(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Load116_22(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Load74_4(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function LoadAll210_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load217_17(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Address349_37(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Address334_28(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub Print210_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll337_6(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call PrintLine185_4(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call LoadAll275_32(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub PrintLine210_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print131_21(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call AddItem450_19(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call FindNext422_33(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address96_2(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Print474_2(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Find86_8(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub FindNext210_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub94_29(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call FindNext188_39(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Add323_1(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub Add210_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add149_31(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call LoadAll99_28(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call LoadAll45_34(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function AddItem210_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem251_38(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call AddItem381_4(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call LoadAll198_13(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address440_6(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Print278_6(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Add332_28(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub Sub210_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print85_31(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Total339_13(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call FindNext156_11(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function Total210_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address329_21(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Sub339_0(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call AddItem161_32(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub SubTotal210_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address391_31(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Load407_7(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Add46_38(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal498_11(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Total83_5(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Add46_14(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Public Function LoadAll210_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load7_35(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Sub104_19(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call LoadAll131_32(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Function
Sub Print210_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine248_13(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call Total42_10(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Print163_25(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
Private Sub PrintLine210_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add256_8(i) ' calls another
    mCount210 = mCount210 + 1
    total = total + x * 2 + Counter210
    total = total + x * 3 + Counter210
    Call PrintLine291_6(i) ' calls another
    mCount210 = mCount210 + 5
    total = total + x * 6 + Counter210
    total = total + x * 7 + Counter210
    Call Print338_6(i) ' calls another
    mCount210 = mCount210 + 9
    total = total + x * 10 + Counter210
    total = total + x * 11 + Counter210
End Sub
