Attribute VB_Name = "Module162"
Option Explicit
Declare Function GetTick162& Lib "kernel32" ()
Global Counter162 As Long
Global Const LIMIT162 = 100 ' upper bound
Private Sub Load162_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find292_18(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Total273_31(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Address301_37(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function LoadAll162_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print404_12(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call PrintLine428_1(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Load282_36(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub Print162_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total302_38(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Load457_29(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Address140_6(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub PrintLine162_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load58_32(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Print184_16(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call FindNext222_17(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function Find162_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll410_17(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Add252_0(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Add386_22(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub FindNext162_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll265_6(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Print103_25(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Print137_39(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub Add162_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext82_37(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call AddItem50_23(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Sub46_17(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function AddItem162_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll413_2(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Load273_33(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call SubTotal294_11(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub Address162_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine483_30(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Address120_38(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call LoadAll47_20(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub Sub162_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load99_15(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Add195_9(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Find405_1(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function Total162_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem222_31(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call LoadAll240_7(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call LoadAll358_21(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub SubTotal162_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add399_33(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Sub62_1(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Load25_29(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub Load162_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print47_9(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Total461_35(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call SubTotal383_6(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function LoadAll162_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem424_9(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call SubTotal329_12(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call PrintLine450_27(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub Print162_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print138_26(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call AddItem7_30(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Print96_20(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub PrintLine162_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total279_37(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call SubTotal411_38(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Total318_10(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function Find162_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find87_19(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Sub135_12(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call LoadAll257_38(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub FindNext162_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find5_29(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Load431_7(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Load370_8(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub Add162_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total183_1(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call AddItem435_34(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Sub360_39(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function AddItem162_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext238_13(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Sub121_38(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Print214_34(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub Address162_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total218_14(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call LoadAll278_17(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Total397_39(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub Sub162_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address202_16(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call AddItem14_35(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Total39_13(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function Total162_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll483_16(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Print281_27(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call FindNext105_38(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub SubTotal162_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print64_4(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Load343_23(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Total168_28(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub Load162_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total183_13(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Total305_23(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call SubTotal112_25(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function LoadAll162_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext215_36(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Add97_35(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call PrintLine415_2(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub Print162_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem116_29(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call PrintLine98_7(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Sub123_24(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub PrintLine162_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine73_32(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Load6_0(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Total272_20(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function Find162_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print262_22(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call SubTotal485_24(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call AddItem354_19(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub FindNext162_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem53_20(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call SubTotal437_12(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Add412_20(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub Add162_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub347_4(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call AddItem67_6(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Address213_17(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function AddItem162_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext361_10(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call FindNext343_16(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call SubTotal479_30(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub Address162_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem165_16(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call AddItem128_5(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Find419_23(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub Sub162_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total356_20(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Add489_3(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call LoadAll235_0(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function Total162_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address388_22(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call FindNext382_13(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Find89_17(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub SubTotal162_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem86_35(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Total262_30(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Sub97_38(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub Load162_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find191_23(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Print135_29(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call FindNext382_13(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Public Function LoadAll162_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal197_0(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call LoadAll252_31(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Total123_25(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Function
Sub Print162_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine80_13(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call Load391_23(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call Sub475_8(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
Private Sub PrintLine162_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem418_3(i) ' calls another
    total = total + x * 1 + Counter162
    total = total + x * 2 + Counter162
    total = total + x * 3 + Counter162
    Call AddItem190_27(i) ' calls another
    total = total + x * 5 + Counter162
    total = total + x * 6 + Counter162
    total = total + x * 7 + Counter162
    Call LoadAll56_11(i) ' calls another
    total = total + x * 9 + Counter162
    total = total + x * 10 + Counter162
    total = total + x * 11 + Counter162
End Sub
