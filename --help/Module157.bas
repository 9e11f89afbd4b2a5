Attribute VB_Name = "Module157"
Option Explicit
Declare Function GetTick157& Lib "kernel32" ()
Global Counter157 As Long
Global Const LIMIT157 = 100 ' upper bound
Private Sub AddItem157_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add102_18(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Total1_3(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Address395_3(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function Address157_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine280_17(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call AddItem349_0(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call PrintLine33_24(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Sub157_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine474_3(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call SubTotal372_17(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call FindNext463_4(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub Total157_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total46_6(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Add286_2(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Total235_33(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function SubTotal157_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address459_23(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call PrintLine55_26(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Add178_2(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Load157_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine499_26(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call LoadAll182_5(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call PrintLine29_16(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub LoadAll157_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load122_16(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call SubTotal197_24(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call SubTotal289_4(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function Print157_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine228_33(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call FindNext151_28(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call FindNext475_4(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub PrintLine157_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find405_25(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Address189_29(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call AddItem34_27(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub Find157_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem60_37(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call AddItem344_5(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Print281_27(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function FindNext157_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find164_38(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Print320_24(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call PrintLine44_13(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Add157_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub409_2(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call AddItem319_30(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call SubTotal220_13(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub AddItem157_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print197_27(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call SubTotal304_1(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call LoadAll97_30(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function Address157_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal71_30(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call SubTotal258_11(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Find132_34(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Sub157_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine116_37(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Add173_19(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Add281_7(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub Total157_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address258_20(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Address218_12(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Address242_36(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function SubTotal157_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem72_1(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call FindNext271_4(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Total63_25(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Load157_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll290_5(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call AddItem437_8(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Total307_9(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub LoadAll157_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub135_36(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Address477_5(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Total363_1(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function Print157_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal53_12(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Sub458_37(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Sub333_6(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub PrintLine157_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal272_21(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call AddItem157_0(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call SubTotal125_24(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub Find157_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub147_0(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Total141_19(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call PrintLine361_20(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function FindNext157_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total232_24(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Load406_20(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call SubTotal415_10(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Add157_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem121_0(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call SubTotal334_7(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Find435_7(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub AddItem157_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll183_28(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Find183_7(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Sub339_12(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function Address157_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine206_19(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Sub287_16(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call PrintLine214_35(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Sub157_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine424_17(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Sub188_19(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Find298_36(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub Total157_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add407_37(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call LoadAll93_10(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Sub223_20(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function SubTotal157_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext133_10(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call PrintLine78_39(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call FindNext483_32(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Load157_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print396_32(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call FindNext77_18(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call FindNext160_19(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub LoadAll157_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub15_0(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call AddItem142_3(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call FindNext152_3(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function Print157_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub384_39(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call PrintLine470_19(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Total461_35(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub PrintLine157_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal142_19(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call PrintLine68_13(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Add112_32(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub Find157_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub486_21(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Address296_6(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Add28_8(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function FindNext157_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total330_22(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Add264_36(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Load346_20(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Add157_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find8_14(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Sub194_37(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call LoadAll114_13(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub AddItem157_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find75_31(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Find147_7(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Sub107_28(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Public Function Address157_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address464_30(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call LoadAll82_33(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Sub452_19(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Function
Sub Sub157_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add211_17(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Sub78_9(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Total244_12(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
Private Sub Total157_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address443_3(i) ' calls another
    total = total + x * 1 + Counter157
    total = total + x * 2 + Counter157
    total = total + x * 3 + Counter157
    Call Print246_38(i) ' calls another
    total = total + x * 5 + Counter157
    total = total + x * 6 + Counter157
    total = total + x * 7 + Counter157
    Call Address181_1(i) ' calls another
    total = total + x * 9 + Counter157
    total = total + x * 10 + Counter157
    total = total + x * 11 + Counter157
End Sub
