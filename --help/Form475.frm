VERSION 5.00
Begin VB.Form Form475
   Caption = "Form475"
   Icon = "Form475.frx":0000
End
Attribute VB_Name = "Form475"
Option Explicit
Declare Function GetTick475& Lib "kernel32" ()
Global Counter475 As Long
Global Const LIMIT475 = 100 ' upper bound
Dim mCount475 As Long, mName475$
Dim mGrid475(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext179_12(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call PrintLine247_14(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Print183_17(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Print475_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal303_26(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call AddItem25_0(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Sub114_21(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub PrintLine475_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address425_33(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Add438_6(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call LoadAll463_24(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Find475_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext128_27(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call FindNext301_22(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call LoadAll236_35(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine76_17(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call PrintLine28_29(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Address133_1(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub Add475_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load88_14(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Sub166_17(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Load5_37(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub AddItem475_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub242_13(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call LoadAll104_23(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call PrintLine150_27(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Address475_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total293_35(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Print387_29(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call PrintLine354_27(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address440_30(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Total132_4(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Add276_0(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Total475_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add405_27(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Print461_15(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Add30_6(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function SubTotal475_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem415_18(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call AddItem97_0(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Total450_34(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub Load475_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll41_26(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Sub343_20(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Address96_38(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total11_5(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Address25_13(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call AddItem344_17(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Print475_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub189_18(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Sub200_31(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Print420_32(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub PrintLine475_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total290_26(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call SubTotal108_17(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Total374_38(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Find475_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext234_5(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Sub394_5(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Add164_4(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal64_1(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Add202_14(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call SubTotal411_14(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub Add475_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print227_33(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call AddItem272_29(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Add20_4(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub AddItem475_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find74_20(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Load372_30(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Total446_26(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Address475_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add394_26(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Add356_28(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Add142_26(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll128_23(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call LoadAll434_17(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Sub349_38(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Total475_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print397_31(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Print50_30(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Find88_30(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function SubTotal475_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print171_17(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Sub434_37(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Address38_36(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub Load475_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll224_23(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Add282_30(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call AddItem253_0(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total170_14(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Address4_10(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call AddItem142_39(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Print475_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address136_34(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Sub179_28(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Load92_10(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub PrintLine475_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load369_9(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Find388_30(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call LoadAll5_38(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Find475_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find47_35(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Add335_1(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call FindNext430_1(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub203_16(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call SubTotal130_19(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Add205_23(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub Add475_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add323_25(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call PrintLine153_12(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Print498_26(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub AddItem475_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine160_17(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Print32_36(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call LoadAll54_25(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Address475_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine423_18(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Sub58_5(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call PrintLine224_13(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print152_36(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Find61_33(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Load240_18(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Total475_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address318_8(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Print419_33(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call FindNext0_35(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function SubTotal475_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find466_12(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call SubTotal141_8(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Find335_23(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub Load475_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total281_11(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call Find45_37(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call FindNext419_12(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext178_25(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call FindNext200_15(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call AddItem438_31(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Public Function Print475_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal330_23(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call SubTotal146_15(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call Sub185_22(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Function
Sub PrintLine475_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll346_33(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call FindNext125_18(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call PrintLine162_15(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
Private Sub Find475_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine129_12(i) ' calls another
    mCount475 = mCount475 + 1
    total = total + x * 2 + Counter475
    total = total + x * 3 + Counter475
    Call AddItem7_30(i) ' calls another
    mCount475 = mCount475 + 5
    total = total + x * 6 + Counter475
    total = total + x * 7 + Counter475
    Call SubTotal344_33(i) ' calls another
    mCount475 = mCount475 + 9
    total = total + x * 10 + Counter475
    total = total + x * 11 + Counter475
End Sub
