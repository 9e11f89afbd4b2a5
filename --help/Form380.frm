VERSION 5.00
Begin VB.Form Form380
   Caption = "Form380"
   Icon = "Form380.frx":0000
End
Attribute VB_Name = "Form380"
Option Explicit
Declare Function GetTick380& Lib "kernel32" ()
Global Counter380 As Long
Global Const LIMIT380 = 100 ' upper bound
Dim mCount380 As Long, mName380$
Dim mGrid380(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine206_19(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call PrintLine439_14(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Sub26_25(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function PrintLine380_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print34_22(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call AddItem438_31(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Address292_34(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub Find380_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print191_9(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Address201_5(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call PrintLine313_20(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub FindNext380_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine311_34(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Find426_4(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Load172_2(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total143_17(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call LoadAll58_33(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Print316_16(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub AddItem380_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print391_25(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Print16_28(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call PrintLine98_31(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub Address380_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext87_32(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Find175_39(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Print390_14(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function Sub380_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal278_39(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call LoadAll277_30(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call FindNext203_24(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll82_33(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Find312_22(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Sub132_3(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub SubTotal380_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total370_30(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Load365_37(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Print282_38(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function Load380_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find91_27(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Sub399_12(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call LoadAll155_20(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub LoadAll380_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print212_24(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Print228_20(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Add420_12(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total20_8(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call PrintLine86_19(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call FindNext493_22(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function PrintLine380_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print74_6(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call AddItem91_6(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call LoadAll97_30(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub Find380_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext118_37(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call FindNext492_11(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Find463_39(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub FindNext380_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print367_37(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call LoadAll233_14(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call SubTotal437_12(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add387_33(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Address400_10(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Print321_11(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub AddItem380_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem480_37(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call FindNext258_29(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Load334_20(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub Address380_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print328_28(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Print247_1(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Address170_24(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function Sub380_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find382_0(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call PrintLine141_24(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call FindNext157_34(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal172_25(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Print418_10(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Total346_18(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub SubTotal380_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll417_34(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Add193_11(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call SubTotal464_33(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function Load380_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine66_15(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call PrintLine98_31(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Address353_21(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub LoadAll380_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem40_21(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call AddItem47_2(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Total209_11(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total414_34(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call PrintLine187_2(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call AddItem425_32(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function PrintLine380_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print232_16(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Address422_36(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Print67_13(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub Find380_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print320_24(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Find70_24(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call SubTotal35_6(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub FindNext380_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal84_5(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Total203_29(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Print153_11(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load303_27(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Add452_16(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Find303_31(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub AddItem380_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print419_33(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Print377_39(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call PrintLine87_6(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub Address380_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal298_31(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call FindNext11_0(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call SubTotal266_15(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function Sub380_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address311_3(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Sub385_26(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Add355_29(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load446_16(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Find298_0(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call FindNext477_38(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub SubTotal380_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total89_23(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call AddItem380_29(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Sub8_19(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function Load380_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total296_20(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Load71_19(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Find67_15(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub LoadAll380_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find427_3(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call LoadAll498_25(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Print54_2(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address358_16(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call SubTotal380_21(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call AddItem389_20(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Public Function PrintLine380_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load350_16(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Add343_5(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Sub145_38(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Function
Sub Find380_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext143_36(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call Total156_4(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Total289_39(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
Private Sub FindNext380_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load177_9(i) ' calls another
    mCount380 = mCount380 + 1
    total = total + x * 2 + Counter380
    total = total + x * 3 + Counter380
    Call PrintLine224_1(i) ' calls another
    mCount380 = mCount380 + 5
    total = total + x * 6 + Counter380
    total = total + x * 7 + Counter380
    Call Total257_11(i) ' calls another
    mCount380 = mCount380 + 9
    total = total + x * 10 + Counter380
    total = total + x * 11 + Counter380
End Sub
