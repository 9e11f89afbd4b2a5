VERSION 5.00
Begin VB.Form Form220
   Caption = "Form220"
   Icon = "Form220.frx":0000
End
Attribute VB_Name = "Form220"
Option Explicit
Declare Function GetTick220& Lib "kernel32" ()
Global Counter220 As Long
Global Const LIMIT220 = 100 ' upper bound
Dim mCount220 As Long, mName220$
Dim mGrid220(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find429_13(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call LoadAll174_25(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Find135_19(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function SubTotal220_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub457_2(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call AddItem118_27(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call PrintLine30_3(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Load220_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load70_32(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Load480_6(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call LoadAll412_27(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub LoadAll220_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load209_13(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call FindNext412_19(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call PrintLine494_7(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine335_10(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call FindNext256_31(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Sub111_36(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub PrintLine220_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address329_9(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call AddItem452_5(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Address181_13(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub Find220_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll375_4(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call PrintLine140_37(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call SubTotal435_38(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function FindNext220_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address45_5(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Address163_7(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Find346_24(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll185_38(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Load79_23(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call PrintLine447_18(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub AddItem220_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll454_33(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Total409_15(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Sub496_23(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function Address220_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load423_27(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Print368_24(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Find272_38(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Sub220_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address312_38(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call LoadAll66_25(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Sub103_32(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address94_4(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Total238_6(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call FindNext475_28(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function SubTotal220_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add241_23(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call PrintLine45_12(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call AddItem478_3(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Load220_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load126_0(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call LoadAll341_38(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call LoadAll352_3(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub LoadAll220_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load92_22(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Find380_38(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Add492_36(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll228_7(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Address480_2(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Address460_34(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub PrintLine220_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add86_22(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call LoadAll474_25(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Find389_17(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub Find220_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem489_16(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Print439_1(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call PrintLine380_13(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function FindNext220_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add339_33(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call PrintLine211_2(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Print186_14(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find188_2(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call LoadAll236_35(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call AddItem240_25(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub AddItem220_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine231_18(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call PrintLine416_1(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Address495_11(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function Address220_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total338_2(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call FindNext39_32(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Sub492_15(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Sub220_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find50_8(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call PrintLine406_11(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Load255_15(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal299_18(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Add287_37(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Total360_4(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function SubTotal220_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print176_12(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call AddItem81_4(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Add314_22(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Load220_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add59_37(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Add165_3(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Total351_13(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub LoadAll220_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find422_32(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Print274_34(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Load227_7(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address146_0(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call AddItem73_36(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Find81_37(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub PrintLine220_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load460_14(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Load273_9(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Add8_16(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub Find220_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem380_29(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Total373_3(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Total230_14(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function FindNext220_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine334_23(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Address389_9(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Total223_9(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find392_38(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Sub491_16(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call PrintLine332_37(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub AddItem220_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal467_30(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Find86_8(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call PrintLine35_10(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function Address220_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub180_27(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Add482_22(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Find45_1(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Sub220_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub294_21(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call PrintLine50_19(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call Load247_23(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load117_33(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Load2_28(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call FindNext255_20(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Public Function SubTotal220_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print232_4(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call SubTotal275_18(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call PrintLine259_14(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Function
Sub Load220_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add430_26(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Add96_36(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call PrintLine416_1(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
Private Sub LoadAll220_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address359_3(i) ' calls another
    mCount220 = mCount220 + 1
    total = total + x * 2 + Counter220
    total = total + x * 3 + Counter220
    Call Find191_35(i) ' calls another
    mCount220 = mCount220 + 5
    total = total + x * 6 + Counter220
    total = total + x * 7 + Counter220
    Call AddItem446_11(i) ' calls another
    mCount220 = mCount220 + 9
    total = total + x * 10 + Counter220
    total = total + x * 11 + Counter220
End Sub
