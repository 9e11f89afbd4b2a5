Attribute VB_Name = "Module274"
Option Explicit
Declare Function GetTick274& Lib "kernel32" ()
Global Counter274 As Long
Global Const LIMIT274 = 100 ' upper bound
Private Sub Find274_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem241_36(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Address34_28(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Sub394_5(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function FindNext274_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine171_30(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Find314_20(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Load29_13(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Add274_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print212_24(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call PrintLine29_16(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call SubTotal44_33(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub AddItem274_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine499_26(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Find302_20(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call LoadAll371_20(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function Address274_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext78_5(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Find235_3(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call FindNext130_13(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Sub274_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address452_18(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call AddItem210_19(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Print419_21(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub Total274_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext277_22(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Print36_8(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Address491_39(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function SubTotal274_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem11_14(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call LoadAll330_25(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call AddItem149_8(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Load274_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total304_36(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call LoadAll35_32(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Total96_28(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub LoadAll274_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total218_14(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Find360_34(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Address290_24(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function Print274_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal480_17(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Sub476_31(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Sub196_35(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub PrintLine274_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal98_15(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Print29_15(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Load328_14(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub Find274_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find124_30(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call AddItem171_34(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call SubTotal63_2(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function FindNext274_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load208_2(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Total40_24(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call LoadAll304_39(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Add274_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal28_37(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Sub344_7(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Add79_29(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub AddItem274_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem327_10(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call FindNext163_4(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Load358_20(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function Address274_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal482_27(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call PrintLine313_8(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call FindNext468_23(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Sub274_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine214_35(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call SubTotal284_9(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call LoadAll7_24(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub Total274_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load434_28(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Add95_1(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call FindNext327_20(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function SubTotal274_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print222_38(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Print409_7(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Print138_14(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Load274_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address378_20(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Total327_37(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Total246_22(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub LoadAll274_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext55_28(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Sub410_37(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call AddItem468_25(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function Print274_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print427_37(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Add348_12(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call LoadAll293_2(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub PrintLine274_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem83_2(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call PrintLine380_1(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Add166_14(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub Find274_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem13_0(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call AddItem435_34(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Sub22_29(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function FindNext274_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal188_9(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Print152_0(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call PrintLine93_24(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Add274_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem440_17(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call SubTotal80_33(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Sub397_14(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub AddItem274_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find452_38(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call LoadAll23_32(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Add217_11(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function Address274_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem246_7(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Print53_15(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Add307_5(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Sub274_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine380_13(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Print272_36(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call AddItem420_25(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub Total274_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext93_26(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call LoadAll267_4(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Sub311_28(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function SubTotal274_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load144_18(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Add237_3(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Find388_30(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Load274_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub130_29(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call AddItem89_32(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call PrintLine26_7(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub LoadAll274_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find164_26(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Address383_15(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call PrintLine229_8(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function Print274_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem25_36(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call FindNext145_34(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Add346_14(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub PrintLine274_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add474_18(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Load220_14(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call FindNext230_33(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub Find274_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add2_22(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Find474_28(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call FindNext412_31(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Public Function FindNext274_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext69_14(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call PrintLine139_26(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call PrintLine191_22(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Function
Sub Add274_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total227_5(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call LoadAll162_13(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Find200_38(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
Private Sub AddItem274_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem397_24(i) ' calls another
    total = total + x * 1 + Counter274
    total = total + x * 2 + Counter274
    total = total + x * 3 + Counter274
    Call Sub258_21(i) ' calls another
    total = total + x * 5 + Counter274
    total = total + x * 6 + Counter274
    total = total + x * 7 + Counter274
    Call Address250_4(i) ' calls another
    total = total + x * 9 + Counter274
    total = total + x * 10 + Counter274
    total = total + x * 11 + Counter274
End Sub
