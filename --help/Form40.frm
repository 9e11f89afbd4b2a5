VERSION 5.00
Begin VB.Form Form40
   Caption = "Form40"
   Icon = "Form40.frx":0000
End
Attribute VB_Name = "Form40"
Option Explicit
Declare Function GetTick40& Lib "kernel32" ()
Global Counter40 As Long
Global Const LIMIT40 = 100 ' upper bound
Dim mCount40 As Long, mName40$
Dim mGrid40(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem283_6(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call PrintLine206_31(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Print376_4(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function SubTotal40_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal421_28(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Total304_36(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Address355_31(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Load40_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address34_28(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Add175_5(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Load372_18(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub LoadAll40_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem84_13(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Total497_23(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Total235_21(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total50_38(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Add250_2(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call SubTotal204_5(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub PrintLine40_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add481_35(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call AddItem208_21(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call PrintLine125_4(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub Find40_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find316_6(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Total183_13(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call AddItem251_26(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function FindNext40_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal310_31(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call LoadAll47_32(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Load333_9(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load319_23(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Add400_32(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Find484_30(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub AddItem40_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem395_26(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call FindNext386_33(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call PrintLine67_38(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function Address40_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add105_15(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call LoadAll137_38(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Find149_29(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Sub40_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find5_5(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Print202_10(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Find371_11(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub469_2(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call SubTotal327_14(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call FindNext191_24(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function SubTotal40_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total255_13(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Load497_13(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call LoadAll65_14(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Load40_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total400_12(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call PrintLine341_4(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call LoadAll321_34(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub LoadAll40_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal400_13(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call AddItem9_4(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Total111_37(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find408_10(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Total67_33(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call LoadAll137_38(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub PrintLine40_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total33_31(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Add395_1(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Add400_32(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub Find40_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print233_15(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Load341_1(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Print149_15(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function FindNext40_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add261_27(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call SubTotal393_32(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Sub390_9(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load293_37(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Load412_2(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Find352_6(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub AddItem40_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add51_21(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Address222_8(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Add223_17(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function Address40_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find157_33(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call PrintLine313_20(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Total210_34(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Sub40_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find407_11(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call PrintLine367_2(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call SubTotal123_26(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext113_30(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call FindNext235_28(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Total48_16(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function SubTotal40_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll154_33(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Add334_38(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call AddItem72_37(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Load40_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll269_2(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Load180_6(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call FindNext27_8(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub LoadAll40_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll364_27(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Load122_16(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Sub437_10(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext40_19(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Add335_37(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call FindNext65_6(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub PrintLine40_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal74_15(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call AddItem382_39(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Add473_19(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub Find40_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem488_5(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Address62_24(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call PrintLine54_15(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function FindNext40_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total437_35(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call AddItem243_22(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call AddItem158_23(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total80_8(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Load68_34(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Address372_26(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub AddItem40_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print488_36(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Sub352_23(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Total364_36(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function Address40_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub44_19(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call SubTotal291_2(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call PrintLine359_10(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Sub40_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add44_28(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Add491_13(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Find492_34(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext14_33(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call AddItem78_7(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call PrintLine387_18(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Public Function SubTotal40_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal47_30(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Total474_10(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Total472_24(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Function
Sub Load40_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine155_10(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call PrintLine363_6(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call Address380_18(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
Private Sub LoadAll40_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find323_35(i) ' calls another
    mCount40 = mCount40 + 1
    total = total + x * 2 + Counter40
    total = total + x * 3 + Counter40
    Call Sub413_22(i) ' calls another
    mCount40 = mCount40 + 5
    total = total + x * 6 + Counter40
    total = total + x * 7 + Counter40
    Call SubTotal233_12(i) ' calls another
    mCount40 = mCount40 + 9
    total = total + x * 10 + Counter40
    total = total + x * 11 + Counter40
End Sub
