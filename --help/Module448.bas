Attribute VB_Name = "Module448"
Option Explicit
Declare Function GetTick448& Lib "kernel32" ()
Global Counter448 As Long
Global Const LIMIT448 = 100 ' upper bound
Private Sub Total448_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine114_27(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call SubTotal417_8(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call AddItem145_0(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function SubTotal448_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total56_32(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call PrintLine18_3(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Print413_27(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Load448_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll414_13(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call LoadAll129_10(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Total133_27(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub LoadAll448_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find74_8(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call LoadAll115_24(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call SubTotal394_19(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function Print448_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext21_2(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Sub326_25(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Sub122_37(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub PrintLine448_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find93_13(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call LoadAll309_34(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Print157_31(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub Find448_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem258_7(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call FindNext277_22(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Find362_32(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function FindNext448_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll186_13(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Add212_4(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call AddItem81_28(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Add448_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find117_37(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call LoadAll433_6(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Address72_26(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub AddItem448_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print180_8(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Print281_15(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Sub348_3(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function Address448_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load18_24(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Total344_8(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Load485_1(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Sub448_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total5_11(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call FindNext369_38(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call AddItem452_17(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub Total448_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address345_5(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Address398_12(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Find55_3(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function SubTotal448_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find196_30(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call SubTotal90_35(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Find412_6(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Load448_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total187_21(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Load24_30(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Total179_5(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub LoadAll448_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll186_13(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call AddItem75_10(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Total445_15(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function Print448_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub388_35(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call FindNext70_13(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call SubTotal112_1(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub PrintLine448_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll81_34(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call SubTotal152_33(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Load54_0(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub Find448_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem409_12(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Add377_19(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call LoadAll322_21(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function FindNext448_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem466_3(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call LoadAll21_34(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Print420_8(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Add448_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub393_18(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call AddItem373_24(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Load128_34(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub AddItem448_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find408_34(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call PrintLine155_22(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call SubTotal461_0(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function Address448_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem231_10(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call AddItem57_4(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Find286_24(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Sub448_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find376_18(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Total343_33(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call PrintLine211_26(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub Total448_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll24_7(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Sub255_12(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Address269_9(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function SubTotal448_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add233_19(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Print293_27(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Address15_23(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Load448_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add99_33(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Total91_9(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call AddItem400_33(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub LoadAll448_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load468_6(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call LoadAll170_5(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Address59_27(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function Print448_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal333_20(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Print311_21(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Load48_18(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub PrintLine448_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll358_21(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call LoadAll185_2(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call PrintLine293_16(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub Find448_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext7_4(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call PrintLine177_36(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call FindNext261_38(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function FindNext448_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine24_21(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call LoadAll111_16(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call LoadAll114_25(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Add448_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal403_22(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call FindNext405_2(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Find102_16(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub AddItem448_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal447_38(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call PrintLine206_31(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Address139_7(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function Address448_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll222_1(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Add462_30(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Sub420_3(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Sub448_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load241_29(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call LoadAll342_1(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call LoadAll447_4(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub Total448_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load214_32(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Address148_34(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call FindNext407_0(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Public Function SubTotal448_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find7_27(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Add35_13(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Print481_31(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Function
Sub Load448_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load353_1(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call FindNext0_35(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call AddItem460_9(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
Private Sub LoadAll448_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find395_23(i) ' calls another
    total = total + x * 1 + Counter448
    total = total + x * 2 + Counter448
    total = total + x * 3 + Counter448
    Call Total295_33(i) ' calls another
    total = total + x * 5 + Counter448
    total = total + x * 6 + Counter448
    total = total + x * 7 + Counter448
    Call Total275_5(i) ' calls another
    total = total + x * 9 + Counter448
    total = total + x * 10 + Counter448
    total = total + x * 11 + Counter448
End Sub
