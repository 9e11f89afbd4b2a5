VERSION 5.00
Begin VB.Form Form495
   Caption = "Form495"
   Icon = "Form495.frx":0000
End
Attribute VB_Name = "Form495"
Option Explicit
Declare Function GetTick495& Lib "kernel32" ()
Global Counter495 As Long
Global Const LIMIT495 = 100 ' upper bound
Dim mCount495 As Long, mName495$
Dim mGrid495(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load492_18(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Total432_4(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call SubTotal195_26(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Total495_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll101_38(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Sub447_36(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call FindNext190_13(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub SubTotal495_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext410_9(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call FindNext212_3(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call SubTotal33_8(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Load495_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address273_29(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Sub225_18(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call LoadAll348_19(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find430_24(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Add131_37(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call PrintLine8_37(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub Print495_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total138_22(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call FindNext240_35(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Address138_8(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub PrintLine495_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add130_2(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call AddItem438_7(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Print288_32(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Find495_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal43_10(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call LoadAll421_30(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call SubTotal452_21(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal358_7(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Sub21_18(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Find331_27(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Add495_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address99_11(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Total33_31(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call FindNext139_16(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function AddItem495_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total163_9(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Add414_18(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call PrintLine102_15(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub Address495_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine205_20(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Address385_13(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Add419_25(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal166_19(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Find123_19(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call AddItem460_9(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Total495_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address20_18(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Total328_24(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call AddItem247_30(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub SubTotal495_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find97_33(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call FindNext77_6(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Total76_0(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Load495_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext114_5(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Add123_9(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Find483_19(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub120_3(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Total99_37(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call SubTotal434_39(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub Print495_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find496_18(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call PrintLine152_25(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Print176_24(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub PrintLine495_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem173_8(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Add425_7(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Print90_2(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Find495_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll94_9(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Sub209_10(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Find317_29(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total448_0(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Address60_2(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call AddItem229_12(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Add495_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find330_28(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call FindNext460_31(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Print462_38(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function AddItem495_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub179_16(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call AddItem11_2(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Sub163_32(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub Address495_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub148_11(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call AddItem236_5(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Total218_38(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total250_6(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Print150_26(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call FindNext443_12(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Total495_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll423_16(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call FindNext337_34(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call AddItem367_6(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub SubTotal495_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem286_39(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Print76_16(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Sub201_18(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Load495_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem189_4(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Add256_32(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call FindNext303_20(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total74_2(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call FindNext347_0(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Total409_27(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub Print495_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal104_21(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Load456_30(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Find452_38(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub PrintLine495_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal467_30(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call PrintLine105_36(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Find12_22(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Find495_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext346_1(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call AddItem335_38(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Add465_27(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find46_0(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Total257_23(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Load140_34(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Add495_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext334_37(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call SubTotal27_14(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Address374_12(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function AddItem495_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub430_17(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Find210_16(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call AddItem429_28(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub Address495_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem179_26(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call FindNext453_2(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Load217_17(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal268_13(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call SubTotal366_35(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call Find116_38(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Public Function Total495_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext179_24(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call SubTotal353_36(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call AddItem278_35(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Function
Sub SubTotal495_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem151_30(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call FindNext322_13(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call AddItem146_11(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
Private Sub Load495_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address462_8(i) ' calls another
    mCount495 = mCount495 + 1
    total = total + x * 2 + Counter495
    total = total + x * 3 + Counter495
    Call Sub420_27(i) ' calls another
    mCount495 = mCount495 + 5
    total = total + x * 6 + Counter495
    total = total + x * 7 + Counter495
    Call AddItem471_22(i) ' calls another
    mCount495 = mCount495 + 9
    total = total + x * 10 + Counter495
    total = total + x * 11 + Counter495
End Sub
