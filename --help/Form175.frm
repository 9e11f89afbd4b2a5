VERSION 5.00
Begin VB.Form Form175
   Caption = "Form175"
   Icon = "Form175.frx":0000
End
Attribute VB_Name = "Form175"
Option Explicit
Declare Function GetTick175& Lib "kernel32" ()
Global Counter175 As Long
Global Const LIMIT175 = 100 ' upper bound
Dim mCount175 As Long, mName175$
Dim mGrid175(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find209_5(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Find161_29(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Find45_25(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Print175_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add240_36(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Address162_8(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Load286_8(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub PrintLine175_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub165_6(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Total319_9(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Add460_8(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Find175_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext92_39(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Total140_8(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Total362_2(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total94_6(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call FindNext212_3(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call AddItem481_12(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub Add175_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print28_4(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Add152_28(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Find372_34(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub AddItem175_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub361_38(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Sub448_23(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Find86_32(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Address175_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add105_3(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Print182_30(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Address132_38(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total499_21(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Sub468_15(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Find47_11(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Total175_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total487_9(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call PrintLine99_6(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call PrintLine77_4(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function SubTotal175_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal36_17(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Load492_18(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Load190_32(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub Load175_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load485_25(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Load317_25(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Print224_0(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total86_26(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call SubTotal229_28(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Total43_9(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Print175_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find215_35(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call PrintLine422_31(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Sub60_27(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub PrintLine175_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find103_27(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Print1_31(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call SubTotal462_23(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Find175_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add242_22(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Total80_8(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Sub496_23(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal470_15(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Find295_39(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call PrintLine44_1(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub Add175_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub183_12(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Add44_28(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Sub7_32(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub AddItem175_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine115_26(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Address101_33(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Load333_33(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Address175_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find284_38(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Total33_31(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Address296_18(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll283_36(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call LoadAll173_26(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Add442_14(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Total175_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load455_19(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call FindNext74_21(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Total381_19(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function SubTotal175_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub249_18(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call FindNext166_25(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Add349_23(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub Load175_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine423_18(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Print284_36(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Load24_6(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address324_14(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Address333_17(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call FindNext388_19(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Print175_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load313_29(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Total381_31(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call FindNext112_19(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub PrintLine175_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find435_7(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Find369_13(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call LoadAll398_29(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Find175_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal75_26(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call PrintLine286_23(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call FindNext45_14(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem145_24(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call PrintLine254_19(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Sub300_15(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub Add175_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal239_6(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call FindNext58_37(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call SubTotal65_36(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub AddItem175_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine146_19(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call SubTotal73_4(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Print227_9(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Address175_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find19_3(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call AddItem197_8(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call PrintLine88_5(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add133_11(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Load422_4(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Total362_38(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Total175_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load438_24(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call LoadAll144_7(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call FindNext50_9(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function SubTotal175_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext98_21(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Sub340_11(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call PrintLine325_8(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub Load175_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add116_4(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call AddItem373_36(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Find27_31(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub159_36(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call FindNext64_31(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Load6_36(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Public Function Print175_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext269_30(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Address208_34(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call Total478_18(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Function
Sub PrintLine175_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext331_4(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Add428_28(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call PrintLine469_32(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
Private Sub Find175_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add354_6(i) ' calls another
    mCount175 = mCount175 + 1
    total = total + x * 2 + Counter175
    total = total + x * 3 + Counter175
    Call Total497_35(i) ' calls another
    mCount175 = mCount175 + 5
    total = total + x * 6 + Counter175
    total = total + x * 7 + Counter175
    Call SubTotal458_27(i) ' calls another
    mCount175 = mCount175 + 9
    total = total + x * 10 + Counter175
    total = total + x * 11 + Counter175
End Sub
