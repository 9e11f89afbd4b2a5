Attribute VB_Name = "Module177"
Option Explicit
Declare Function GetTick177& Lib "kernel32" ()
Global Counter177 As Long
Global Const LIMIT177 = 100 ' upper bound
Private Sub PrintLine177_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal206_39(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Print384_20(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call AddItem282_31(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function Find177_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext487_28(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Find111_31(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call FindNext240_35(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub FindNext177_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address253_1(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call FindNext327_20(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Find414_28(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Add177_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total261_19(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Sub32_19(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Print422_18(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function AddItem177_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext213_14(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Find196_6(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call FindNext489_38(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub Address177_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext491_0(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Total231_25(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Address464_6(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Sub177_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address400_22(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call FindNext61_34(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call FindNext85_10(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function Total177_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem193_24(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Total362_38(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Load82_20(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub SubTotal177_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem140_5(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call FindNext263_0(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call FindNext203_36(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Load177_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total157_39(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Print163_1(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call AddItem222_31(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function LoadAll177_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll14_5(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Print416_36(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call LoadAll486_37(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub Print177_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal448_25(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call SubTotal264_5(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Sub65_22(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub PrintLine177_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal39_14(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Sub167_16(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call LoadAll64_27(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function Find177_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address144_26(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Find413_17(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Total48_16(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub FindNext177_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine382_23(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Sub146_37(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call SubTotal178_19(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Add177_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine458_19(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Load120_18(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Address324_14(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function AddItem177_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal265_4(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Add285_15(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call LoadAll466_21(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub Address177_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add468_24(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Print321_11(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Add414_18(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Sub177_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal173_12(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call LoadAll188_35(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Sub54_21(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function Total177_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load177_33(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Add134_22(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Print276_20(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub SubTotal177_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find32_14(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Print32_24(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Add20_16(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Load177_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total176_20(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call LoadAll170_29(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Add62_22(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function LoadAll177_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll430_9(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call PrintLine44_13(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Find248_38(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub Print177_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load231_27(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Load283_11(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call SubTotal411_14(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub PrintLine177_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub243_24(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Total159_13(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Find437_17(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function Find177_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address96_2(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Add461_19(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call AddItem106_27(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub FindNext177_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll411_16(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Address174_20(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call SubTotal468_17(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Add177_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find454_12(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Load199_35(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Load354_24(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function AddItem177_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print166_22(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Address469_13(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Find190_36(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub Address177_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load474_24(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Sub164_7(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call FindNext395_36(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Sub177_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub217_14(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Total241_27(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call PrintLine247_38(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function Total177_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load396_6(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call FindNext258_29(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Address151_7(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub SubTotal177_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address441_29(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Add205_11(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Sub303_12(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Load177_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total54_10(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call LoadAll28_15(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call SubTotal406_7(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function LoadAll177_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address405_17(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Total205_39(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Total346_6(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub Print177_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal376_37(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call LoadAll275_32(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Address137_21(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub PrintLine177_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll355_0(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Load406_8(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Find492_10(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Public Function Find177_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address251_27(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call SubTotal386_3(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call PrintLine406_23(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Function
Sub FindNext177_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub18_9(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call Print173_27(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Find454_36(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
Private Sub Add177_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub456_39(i) ' calls another
    total = total + x * 1 + Counter177
    total = total + x * 2 + Counter177
    total = total + x * 3 + Counter177
    Call FindNext223_4(i) ' calls another
    total = total + x * 5 + Counter177
    total = total + x * 6 + Counter177
    total = total + x * 7 + Counter177
    Call Address184_22(i) ' calls another
    total = total + x * 9 + Counter177
    total = total + x * 10 + Counter177
    total = total + x * 11 + Counter177
End Sub
