Attribute VB_Name = "Module283"
Option Explicit
Declare Function GetTick283& Lib "kernel32" ()
Global Counter283 As Long
Global Const LIMIT283 = 100 ' upper bound
Private Sub LoadAll283_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext461_6(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Sub342_21(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Add222_30(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function Print283_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem218_11(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call PrintLine307_38(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call LoadAll370_33(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub PrintLine283_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add33_39(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call PrintLine207_6(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Print73_31(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub Find283_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine385_32(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Find303_7(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Print307_13(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function FindNext283_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print53_27(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call AddItem393_4(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call SubTotal147_14(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub Add283_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext238_13(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Address242_24(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call LoadAll187_0(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub AddItem283_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext376_7(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call FindNext252_23(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call FindNext65_18(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function Address283_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine174_15(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call PrintLine253_8(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call SubTotal406_19(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub Sub283_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine96_33(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call LoadAll201_22(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call AddItem144_1(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub Total283_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub380_7(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Find422_32(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Find453_37(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function SubTotal283_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine361_20(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call AddItem119_14(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call AddItem390_19(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub Load283_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub118_29(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Sub345_18(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Add207_33(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub LoadAll283_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load192_30(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Address408_2(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Find140_14(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function Print283_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext446_9(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call FindNext52_19(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Address348_38(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub PrintLine283_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub46_29(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call LoadAll409_6(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Add132_24(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub Find283_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub224_19(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call LoadAll444_19(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call PrintLine389_16(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function FindNext283_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub145_14(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call LoadAll279_4(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Add161_19(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub Add283_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print66_38(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Sub283_20(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call LoadAll354_37(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub AddItem283_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem57_28(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Total170_2(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Address378_32(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function Address283_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load245_37(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call FindNext274_1(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Add210_30(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub Sub283_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add225_27(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call SubTotal229_4(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call LoadAll143_32(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub Total283_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem273_4(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Print430_10(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call SubTotal106_19(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function SubTotal283_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total377_23(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call LoadAll57_22(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Print118_10(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub Load283_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub109_14(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call AddItem280_21(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Address198_20(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub LoadAll283_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal245_24(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Address443_39(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call AddItem108_25(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function Print283_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find119_35(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Find357_13(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Find26_8(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub PrintLine283_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine294_27(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call LoadAll353_2(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Print434_30(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub Find283_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem403_18(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Find6_16(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Address229_13(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function FindNext283_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub494_1(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Load118_8(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Sub149_22(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub Add283_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find496_6(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Print62_6(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Find99_31(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub AddItem283_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem120_25(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Add264_36(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call SubTotal34_31(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function Address283_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print255_5(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Find213_37(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call AddItem444_13(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub Sub283_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext464_39(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call AddItem310_39(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call FindNext430_13(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub Total283_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal119_6(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Sub485_22(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Load189_9(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function SubTotal283_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem50_35(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Sub345_6(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call Print381_11(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub Load283_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load329_13(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Load101_13(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call AddItem397_36(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub LoadAll283_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll134_29(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call FindNext266_21(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call PrintLine227_34(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Public Function Print283_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find36_22(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call FindNext182_33(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call PrintLine5_16(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Function
Sub PrintLine283_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext207_32(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Add252_36(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call SubTotal347_6(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
Private Sub Find283_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem335_2(i) ' calls another
    total = total + x * 1 + Counter283
    total = total + x * 2 + Counter283
    total = total + x * 3 + Counter283
    Call Print321_35(i) ' calls another
    total = total + x * 5 + Counter283
    total = total + x * 6 + Counter283
    total = total + x * 7 + Counter283
    Call LoadAll386_5(i) ' calls another
    total = total + x * 9 + Counter283
    total = total + x * 10 + Counter283
    total = total + x * 11 + Counter283
End Sub
