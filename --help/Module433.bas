Attribute VB_Name = "Module433"
Option Explicit
Declare Function GetTick433& Lib "kernel32" ()
Global Counter433 As Long
Global Const LIMIT433 = 100 ' upper bound
Private Sub AddItem433_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print487_13(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Print42_2(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Print51_29(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function Address433_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find291_7(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Print216_32(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Find460_18(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Sub433_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print348_8(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Print401_27(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Address356_18(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub Total433_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find296_2(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call PrintLine4_17(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Address455_15(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function SubTotal433_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total41_35(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call PrintLine338_31(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call FindNext10_13(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Load433_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address126_8(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Load170_28(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Load368_22(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub LoadAll433_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total235_21(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call LoadAll463_24(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Add70_38(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function Print433_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll332_35(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call PrintLine26_19(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Print246_38(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub PrintLine433_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem254_35(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call AddItem46_3(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Load118_8(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub Find433_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal444_29(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Address189_5(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Print101_15(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function FindNext433_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub425_10(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call FindNext317_6(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Load252_6(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Add433_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub137_34(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Add370_14(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Address354_20(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub AddItem433_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub232_11(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call SubTotal38_15(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Find23_35(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function Address433_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find309_37(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Print301_7(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Total144_16(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Sub433_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem103_18(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Add256_32(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Sub30_21(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub Total433_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find204_10(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call FindNext83_24(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call LoadAll484_3(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function SubTotal433_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find410_20(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Total63_37(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call LoadAll64_27(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Load433_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print428_36(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Sub194_25(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call PrintLine33_0(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub LoadAll433_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print91_25(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Address316_34(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Load273_33(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function Print433_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print76_4(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call PrintLine319_2(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call FindNext194_33(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub PrintLine433_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print17_15(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call PrintLine404_25(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call LoadAll479_20(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub Find433_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll31_12(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Total201_19(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call SubTotal183_14(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function FindNext433_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem36_13(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Total179_17(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call AddItem72_1(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Add433_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal283_34(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Load5_37(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call SubTotal98_39(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub AddItem433_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem158_23(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Address54_20(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call SubTotal358_31(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function Address433_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext143_36(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call FindNext311_24(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call LoadAll340_27(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Sub433_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext5_18(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call FindNext20_3(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Load467_31(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub Total433_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub410_13(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Sub157_2(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Print105_35(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function SubTotal433_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem141_28(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call FindNext118_13(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Address86_12(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Load433_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem297_28(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Add381_39(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call SubTotal474_11(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub LoadAll433_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print104_36(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call LoadAll176_11(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call LoadAll342_1(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function Print433_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load235_35(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Address78_32(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Sub447_24(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub PrintLine433_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem2_35(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call PrintLine133_32(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call AddItem320_29(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub Find433_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address259_19(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Find42_4(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call SubTotal144_17(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function FindNext433_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total289_39(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call AddItem211_6(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Address360_14(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Add433_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total242_38(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call FindNext9_2(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Total429_31(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub AddItem433_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal56_33(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Address473_9(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call SubTotal151_34(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Public Function Address433_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load127_23(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Add126_6(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Sub247_32(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Function
Sub Sub433_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll260_11(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call Add261_15(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Sub338_25(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
Private Sub Total433_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub55_20(i) ' calls another
    total = total + x * 1 + Counter433
    total = total + x * 2 + Counter433
    total = total + x * 3 + Counter433
    Call AddItem442_15(i) ' calls another
    total = total + x * 5 + Counter433
    total = total + x * 6 + Counter433
    total = total + x * 7 + Counter433
    Call Load274_8(i) ' calls another
    total = total + x * 9 + Counter433
    total = total + x * 10 + Counter433
    total = total + x * 11 + Counter433
End Sub
