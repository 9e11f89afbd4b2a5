Attribute VB_Name = "Module264"
Option Explicit
Declare Function GetTick264& Lib "kernel32" ()
Global Counter264 As Long
Global Const LIMIT264 = 100 ' upper bound
Private Sub Add264_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine398_19(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Find45_37(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call AddItem474_7(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function AddItem264_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add65_31(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Print109_19(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Print21_35(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub Address264_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal461_24(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Find229_21(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Address120_14(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Sub264_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print491_21(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call AddItem228_1(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Find175_15(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function Total264_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add290_10(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Add354_18(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Address439_7(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub SubTotal264_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal163_22(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Find91_15(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Address71_27(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Load264_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find451_27(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Load169_29(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Total385_27(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function LoadAll264_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add73_35(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call AddItem263_14(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call PrintLine420_9(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub Print264_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub375_0(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Add286_26(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Find462_16(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub PrintLine264_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub87_0(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Add418_26(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call SubTotal469_28(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function Find264_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub382_29(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call FindNext326_21(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call PrintLine181_8(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub FindNext264_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address221_33(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Load56_10(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call SubTotal301_4(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Add264_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem414_19(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Add137_19(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Sub195_36(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function AddItem264_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print423_5(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Load329_37(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call LoadAll326_5(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub Address264_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll357_10(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call PrintLine106_23(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Sub24_15(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Sub264_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll473_14(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call FindNext191_12(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call PrintLine402_27(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function Total264_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total454_6(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Sub35_4(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call FindNext23_24(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub SubTotal264_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load165_21(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call LoadAll459_4(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call PrintLine409_8(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Load264_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load489_9(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call FindNext20_27(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Print416_24(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function LoadAll264_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load195_3(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Print161_3(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Address379_19(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub Print264_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine456_21(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call LoadAll178_9(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Total145_27(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub PrintLine264_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print74_18(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Print22_22(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call LoadAll176_23(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function Find264_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal414_11(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Print469_31(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Add77_7(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub FindNext264_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find211_15(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call LoadAll301_6(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Add442_26(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Add264_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total231_1(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Address47_27(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Sub384_27(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function AddItem264_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total311_17(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Load183_39(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Address255_11(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub Address264_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem55_6(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call PrintLine395_34(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call FindNext170_21(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Sub264_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal95_30(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call SubTotal59_18(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Add68_16(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function Total264_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem323_38(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call SubTotal22_31(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Add98_22(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub SubTotal264_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll395_32(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Sub26_1(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Find326_8(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Load264_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find303_19(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Total192_28(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Add52_20(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function LoadAll264_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal418_31(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Find440_2(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call PrintLine406_23(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub Print264_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find258_4(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Address122_12(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Address320_6(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub PrintLine264_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print434_6(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call SubTotal288_17(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Print222_2(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function Find264_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add468_12(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call FindNext352_19(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call SubTotal447_14(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub FindNext264_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine251_10(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Find227_11(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Find249_1(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Add264_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll355_24(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Load275_19(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call SubTotal118_19(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Public Function AddItem264_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll477_34(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call AddItem482_23(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Load490_32(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Function
Sub Address264_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total409_39(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Add99_9(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Load169_17(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
Private Sub Sub264_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext469_22(i) ' calls another
    total = total + x * 1 + Counter264
    total = total + x * 2 + Counter264
    total = total + x * 3 + Counter264
    Call Sub371_28(i) ' calls another
    total = total + x * 5 + Counter264
    total = total + x * 6 + Counter264
    total = total + x * 7 + Counter264
    Call Load252_30(i) ' calls another
    total = total + x * 9 + Counter264
    total = total + x * 10 + Counter264
    total = total + x * 11 + Counter264
End Sub
