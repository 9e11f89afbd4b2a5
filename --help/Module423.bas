Attribute VB_Name = "Module423"
Option Explicit
Declare Function GetTick423& Lib "kernel32" ()
Global Counter423 As Long
Global Const LIMIT423 = 100 ' upper bound
Private Sub Sub423_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem399_22(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Sub243_12(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Total125_11(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function Total423_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find141_25(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call LoadAll47_20(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call LoadAll279_16(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub SubTotal423_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext144_11(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call FindNext260_39(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Find101_17(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Load423_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print202_22(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Sub193_26(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Load162_12(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function LoadAll423_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print161_27(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call PrintLine50_7(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call LoadAll469_18(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub Print423_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load16_26(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Find395_11(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call AddItem327_34(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub PrintLine423_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find128_2(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Sub18_33(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Find145_21(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function Find423_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total289_39(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Address79_19(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Print32_0(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub FindNext423_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem485_32(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call SubTotal56_33(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Address181_25(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Add423_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add399_33(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Add162_6(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call FindNext360_11(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function AddItem423_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print100_16(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Total96_28(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Find466_0(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub Address423_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find275_35(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Total16_12(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Sub478_5(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Sub423_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal304_37(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Sub384_27(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call FindNext43_4(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function Total423_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub71_16(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Add110_10(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call AddItem421_0(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub SubTotal423_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine128_25(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call FindNext238_37(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Total443_17(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Load423_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address265_37(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Load163_23(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Load2_4(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function LoadAll423_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll137_26(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call SubTotal247_10(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call AddItem492_37(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub Print423_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add207_21(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call FindNext332_39(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Find389_5(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub PrintLine423_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print300_20(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Total241_39(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Total311_17(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function Find423_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem457_24(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Print488_24(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call FindNext435_32(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub FindNext423_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total189_19(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Sub185_10(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Find188_26(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Add423_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem194_35(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call SubTotal397_16(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Load218_4(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function AddItem423_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load5_25(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call FindNext288_11(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Load118_32(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub Address423_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem288_1(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Print31_37(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Find368_38(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Sub423_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext122_21(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Add168_0(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Load318_12(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function Total423_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find301_21(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Sub469_14(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Address168_14(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub SubTotal423_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub308_19(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Print157_19(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Address119_39(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Load423_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load128_22(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call PrintLine491_22(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call AddItem383_2(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function LoadAll423_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine438_39(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call SubTotal328_25(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call AddItem336_1(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub Print423_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub425_10(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call LoadAll27_16(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Sub260_19(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub PrintLine423_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find191_23(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call LoadAll367_24(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call SubTotal325_28(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function Find423_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub315_36(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call PrintLine46_11(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call FindNext145_10(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub FindNext423_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal122_27(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call SubTotal124_37(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Add376_8(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Add423_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll442_9(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call AddItem183_22(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Total259_9(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function AddItem423_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal308_9(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call AddItem251_26(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Address195_35(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub Address423_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print80_36(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call SubTotal385_16(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Sub355_32(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Sub423_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub480_3(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call FindNext247_4(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call LoadAll267_4(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Public Function Total423_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add109_35(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Load54_12(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Add143_37(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Function
Sub SubTotal423_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find273_1(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call Load460_38(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call Print21_11(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
Private Sub Load423_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print474_38(i) ' calls another
    total = total + x * 1 + Counter423
    total = total + x * 2 + Counter423
    total = total + x * 3 + Counter423
    Call SubTotal272_33(i) ' calls another
    total = total + x * 5 + Counter423
    total = total + x * 6 + Counter423
    total = total + x * 7 + Counter423
    Call AddItem448_21(i) ' calls another
    total = total + x * 9 + Counter423
    total = total + x * 10 + Counter423
    total = total + x * 11 + Counter423
End Sub
