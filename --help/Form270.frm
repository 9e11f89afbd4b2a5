VERSION 5.00
Begin VB.Form Form270
   Caption = "Form270"
   Icon = "Form270.frx":0000
End
Attribute VB_Name = "Form270"
Option Explicit
Declare Function GetTick270& Lib "kernel32" ()
Global Counter270 As Long
Global Const LIMIT270 = 100 ' upper bound
Dim mCount270 As Long, mName270$
Dim mGrid270(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total213_7(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call FindNext388_19(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call SubTotal353_24(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function LoadAll270_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address439_31(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Load411_15(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call AddItem12_1(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub Print270_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine108_21(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Total183_1(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Print329_15(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub PrintLine270_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll439_24(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call LoadAll357_22(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Find124_6(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address6_20(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call AddItem190_15(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call SubTotal356_33(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub FindNext270_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load274_32(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call LoadAll0_31(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call FindNext333_38(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub Add270_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem181_12(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Find439_15(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Add16_20(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function AddItem270_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find322_12(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call LoadAll357_22(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Address57_17(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address133_1(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Add55_5(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Address59_39(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub Sub270_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext443_36(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call FindNext244_19(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call FindNext48_35(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function Total270_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add254_22(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Load306_12(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Add488_4(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub SubTotal270_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add454_2(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call FindNext372_35(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Address107_39(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print10_22(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Total323_5(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Find51_19(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function LoadAll270_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find227_11(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call FindNext87_32(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Find32_26(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub Print270_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll92_35(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Address392_6(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Sub196_11(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub PrintLine270_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine316_5(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Find266_32(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Sub494_13(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub326_1(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call SubTotal152_33(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call AddItem186_31(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub FindNext270_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext143_0(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call FindNext155_36(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Total21_7(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub Add270_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add21_27(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call AddItem244_9(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call PrintLine56_25(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function AddItem270_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total96_4(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call PrintLine23_22(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Total437_35(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub119_28(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call LoadAll23_32(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call LoadAll210_13(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub Sub270_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext142_25(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Load8_22(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call LoadAll304_15(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function Total270_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem325_36(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Load443_7(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Address220_22(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub SubTotal270_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll356_35(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Total411_1(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Print10_34(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add288_24(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Load326_28(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call AddItem38_23(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function LoadAll270_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add98_22(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call SubTotal333_8(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call SubTotal236_21(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub Print270_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem220_33(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call PrintLine123_30(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call SubTotal92_9(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub PrintLine270_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load87_3(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call LoadAll409_30(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Add113_31(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem138_31(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call AddItem443_14(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call PrintLine330_27(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub FindNext270_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add426_6(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call LoadAll56_35(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call SubTotal379_10(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub Add270_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll196_27(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call AddItem365_32(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call SubTotal230_27(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function AddItem270_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext254_9(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call FindNext227_36(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Find300_34(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub432_15(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call AddItem18_19(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call LoadAll391_24(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub Sub270_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print251_33(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call LoadAll130_33(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Find181_9(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function Total270_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find421_33(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Total210_10(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call FindNext382_37(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub SubTotal270_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext465_2(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Sub487_32(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call FindNext110_9(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine316_17(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Address194_0(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Address262_16(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Public Function LoadAll270_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address462_8(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call PrintLine276_33(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call FindNext496_7(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Function
Sub Print270_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine31_14(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call Print214_34(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call PrintLine468_21(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
Private Sub PrintLine270_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load309_33(i) ' calls another
    mCount270 = mCount270 + 1
    total = total + x * 2 + Counter270
    total = total + x * 3 + Counter270
    Call SubTotal164_33(i) ' calls another
    mCount270 = mCount270 + 5
    total = total + x * 6 + Counter270
    total = total + x * 7 + Counter270
    Call Total388_0(i) ' calls another
    mCount270 = mCount270 + 9
    total = total + x * 10 + Counter270
    total = total + x * 11 + Counter270
End Sub
