Attribute VB_Name = "Module307"
Option Explicit
Declare Function GetTick307& Lib "kernel32" ()
Global Counter307 As Long
Global Const LIMIT307 = 100 ' upper bound
Private Sub LoadAll307_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find90_28(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call PrintLine106_11(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call SubTotal243_14(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function Print307_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub409_26(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call FindNext74_9(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call FindNext166_1(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub PrintLine307_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext286_13(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Print412_28(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Load409_17(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub Find307_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add428_4(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call PrintLine139_38(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Find108_10(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function FindNext307_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total461_23(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Address273_29(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Find270_4(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub Add307_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find384_22(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Sub51_24(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Print280_4(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub AddItem307_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address302_0(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Print32_24(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call FindNext136_31(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function Address307_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem292_33(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call SubTotal195_14(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Add83_25(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub Sub307_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add324_24(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Print44_12(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Address114_8(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub Total307_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem237_4(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call FindNext287_24(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Find485_29(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function SubTotal307_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal315_26(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Load233_13(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Add74_10(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub Load307_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext248_3(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Load139_23(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Add176_16(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub LoadAll307_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add71_1(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call PrintLine278_7(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call PrintLine40_17(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function Print307_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find54_16(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Add84_24(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call LoadAll16_39(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub PrintLine307_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem26_23(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Add164_28(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Total219_1(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub Find307_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem321_28(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Total238_18(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Sub179_28(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function FindNext307_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal407_30(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call FindNext289_34(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Total279_13(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub Add307_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address252_38(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call AddItem469_12(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Add400_32(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub AddItem307_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext497_30(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Sub305_22(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Find103_15(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function Address307_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext196_31(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Load490_8(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call PrintLine163_38(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub Sub307_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add381_15(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Total497_23(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Load473_37(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub Total307_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load357_33(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Load412_26(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call SubTotal198_11(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function SubTotal307_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub406_5(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call FindNext246_29(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call FindNext25_34(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub Load307_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal236_21(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call PrintLine244_5(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Add323_13(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub LoadAll307_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address35_3(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call FindNext36_35(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call SubTotal202_7(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function Print307_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal27_38(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call LoadAll414_25(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Print20_36(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub PrintLine307_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem382_15(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call PrintLine116_1(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call AddItem49_12(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub Find307_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load327_15(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Sub18_9(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call LoadAll285_22(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function FindNext307_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem21_4(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call LoadAll241_18(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Address13_1(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub Add307_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load493_5(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Add193_11(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call LoadAll64_15(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub AddItem307_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub38_25(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Total121_39(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Print263_9(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function Address307_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print95_33(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Address419_3(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call PrintLine69_0(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub Sub307_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add321_27(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Sub466_5(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Address341_21(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub Total307_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub313_14(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Print470_30(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Find54_16(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function SubTotal307_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load489_21(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Address458_24(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call FindNext102_17(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub Load307_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add245_31(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call FindNext310_1(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Add388_8(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub LoadAll307_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load208_2(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Add22_26(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Sub371_16(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Public Function Print307_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print485_27(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Sub474_33(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call SubTotal118_19(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Function
Sub PrintLine307_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub329_10(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call Total31_33(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call AddItem482_35(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
Private Sub Find307_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total278_26(i) ' calls another
    total = total + x * 1 + Counter307
    total = total + x * 2 + Counter307
    total = total + x * 3 + Counter307
    Call AddItem61_24(i) ' calls another
    total = total + x * 5 + Counter307
    total = total + x * 6 + Counter307
    total = total + x * 7 + Counter307
    Call Print380_24(i) ' calls another
    total = total + x * 9 + Counter307
    total = total + x * 10 + Counter307
    total = total + x * 11 + Counter307
End Sub
