Attribute VB_Name = "Module464"
Option Explicit
Declare Function GetTick464& Lib "kernel32" ()
Global Counter464 As Long
Global Const LIMIT464 = 100 ' upper bound
Private Sub Print464_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem319_18(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Print495_17(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Total434_14(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function PrintLine464_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem205_36(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call FindNext68_3(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Total312_16(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub Find464_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal94_31(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call SubTotal162_35(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call LoadAll133_18(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub FindNext464_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine318_15(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Print271_37(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Sub295_32(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function Add464_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print74_18(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call LoadAll138_13(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Sub423_24(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub AddItem464_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print458_30(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call LoadAll94_9(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call AddItem57_28(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub Address464_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print355_1(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call LoadAll91_12(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call AddItem192_13(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function Sub464_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load475_11(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call LoadAll52_15(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Add369_39(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub Total464_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal267_2(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Sub322_17(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call PrintLine30_39(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub SubTotal464_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address52_10(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call FindNext119_0(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call PrintLine381_24(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function Load464_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find269_17(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call AddItem178_39(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Total86_38(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub LoadAll464_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine72_9(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Load340_14(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Find402_4(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub Print464_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub102_9(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Print196_4(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Sub98_25(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function PrintLine464_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine352_29(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Sub362_1(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Total492_28(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub Find464_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add11_13(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Address173_21(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call FindNext155_12(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub FindNext464_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll224_35(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call SubTotal161_12(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Load198_24(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function Add464_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address476_6(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call FindNext80_27(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Add33_3(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub AddItem464_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total270_22(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call LoadAll53_2(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call PrintLine247_14(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub Address464_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print9_35(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Sub484_35(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Load381_9(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function Sub464_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine218_19(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call SubTotal197_36(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call LoadAll185_38(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub Total464_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem101_32(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Sub294_33(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Load170_16(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub SubTotal464_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll264_19(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Total223_21(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Load322_20(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function Load464_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add391_5(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Add5_19(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Load294_12(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub LoadAll464_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print392_12(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Sub61_2(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call AddItem71_38(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub Print464_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load329_13(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Print143_33(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Address88_22(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function PrintLine464_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine242_7(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Find32_2(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Sub34_5(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub Find464_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext313_10(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Add144_12(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call SubTotal124_37(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub FindNext464_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine56_1(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call LoadAll291_16(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Load204_18(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function Add464_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add349_35(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call SubTotal226_7(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call PrintLine131_22(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub AddItem464_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add226_2(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Find321_37(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Add383_37(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub Address464_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext252_35(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Address222_8(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call SubTotal154_31(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function Sub464_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal489_8(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call PrintLine466_11(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Print498_38(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub Total464_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll234_37(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call PrintLine98_19(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call LoadAll209_14(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub SubTotal464_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal170_27(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call PrintLine422_19(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call SubTotal34_31(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function Load464_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find73_33(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call LoadAll79_12(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call LoadAll258_37(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub LoadAll464_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext396_23(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Load141_9(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call SubTotal5_0(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub Print464_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total35_5(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call SubTotal326_39(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call AddItem233_8(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Public Function PrintLine464_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add114_18(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Add354_18(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call SubTotal304_25(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Function
Sub Find464_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find302_20(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call Add336_0(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Find183_31(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
Private Sub FindNext464_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext52_19(i) ' calls another
    total = total + x * 1 + Counter464
    total = total + x * 2 + Counter464
    total = total + x * 3 + Counter464
    Call AddItem330_7(i) ' calls another
    total = total + x * 5 + Counter464
    total = total + x * 6 + Counter464
    total = total + x * 7 + Counter464
    Call Print238_34(i) ' calls another
    total = total + x * 9 + Counter464
    total = total + x * 10 + Counter464
    total = total + x * 11 + Counter464
End Sub
