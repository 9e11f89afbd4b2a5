VERSION 5.00
Begin VB.Form Form130
   Caption = "Form130"
   Icon = "Form130.frx":0000
End
Attribute VB_Name = "Form130"
Option Explicit
Declare Function GetTick130& Lib "kernel32" ()
Global Counter130 As Long
Global Const LIMIT130 = 100 ' upper bound
Dim mCount130 As Long, mName130$
Dim mGrid130(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine193_20(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Load44_10(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Add444_12(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function FindNext130_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem337_36(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call FindNext393_14(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call LoadAll125_26(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Add130_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal221_0(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call SubTotal368_21(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Load160_26(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub AddItem130_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine164_1(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call PrintLine428_13(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call SubTotal406_31(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem180_25(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call AddItem283_6(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Sub214_29(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Sub130_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print359_33(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Total266_26(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call PrintLine269_28(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub Total130_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem210_31(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Address116_18(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Add310_26(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function SubTotal130_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find297_37(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call AddItem19_30(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call FindNext16_31(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub474_9(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call FindNext489_14(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call PrintLine344_37(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub LoadAll130_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find95_23(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Print414_2(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call AddItem455_14(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function Print130_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext263_36(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call SubTotal233_12(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Total32_20(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub PrintLine130_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext368_27(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Load17_25(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call LoadAll431_8(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine469_32(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call AddItem310_15(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Total333_7(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function FindNext130_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load282_36(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Total282_10(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Load216_6(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Add130_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem35_2(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call AddItem406_15(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call LoadAll317_26(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub AddItem130_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal176_21(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call PrintLine278_31(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call AddItem478_15(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine1_20(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Print331_37(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call PrintLine15_30(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Sub130_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find325_9(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Print111_5(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Print371_33(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub Total130_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find441_37(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call LoadAll323_8(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Find203_35(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function SubTotal130_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address260_30(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Print68_24(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call AddItem289_0(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll49_6(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Address62_12(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Add356_16(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub LoadAll130_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine66_15(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Add127_17(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call LoadAll3_28(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function Print130_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal222_23(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call SubTotal469_28(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Total151_33(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub PrintLine130_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub488_7(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Total353_23(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call PrintLine292_29(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal142_7(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call PrintLine303_6(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Print201_11(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function FindNext130_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address141_17(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call SubTotal342_23(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call LoadAll401_2(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Add130_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine391_2(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Find146_20(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Load98_16(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub AddItem130_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add176_4(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call AddItem431_26(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call LoadAll404_35(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext413_30(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Total426_22(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call LoadAll447_28(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Sub130_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address377_33(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Sub147_0(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Sub253_2(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub Total130_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine33_24(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Print321_11(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Total181_27(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function SubTotal130_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem366_7(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Add143_13(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Sub253_2(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load111_39(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Address375_35(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Print81_35(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub LoadAll130_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add431_25(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call SubTotal175_22(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call FindNext22_13(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function Print130_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal178_7(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Address107_27(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call PrintLine387_30(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub PrintLine130_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add439_29(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call AddItem160_9(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call FindNext465_38(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address131_15(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Print139_25(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Total76_36(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Public Function FindNext130_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address132_2(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call LoadAll295_0(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call AddItem48_13(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Function
Sub Add130_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal328_1(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call AddItem373_12(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Add21_39(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
Private Sub AddItem130_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext76_19(i) ' calls another
    mCount130 = mCount130 + 1
    total = total + x * 2 + Counter130
    total = total + x * 3 + Counter130
    Call Add441_27(i) ' calls another
    mCount130 = mCount130 + 5
    total = total + x * 6 + Counter130
    total = total + x * 7 + Counter130
    Call Add345_15(i) ' calls another
    mCount130 = mCount130 + 9
    total = total + x * 10 + Counter130
    total = total + x * 11 + Counter130
End Sub
