VERSION 5.00
Begin VB.Form Form200
   Caption = "Form200"
   Icon = "Form200.frx":0000
End
Attribute VB_Name = "Form200"
Option Explicit
Declare Function GetTick200& Lib "kernel32" ()
Global Counter200 As Long
Global Const LIMIT200 = 100 ' upper bound
Dim mCount200 As Long, mName200$
Dim mGrid200(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem316_9(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call LoadAll311_8(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Find55_39(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function PrintLine200_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find287_35(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Address97_25(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call PrintLine104_1(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub Find200_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal233_12(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Print82_22(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Address283_19(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub FindNext200_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine30_39(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call SubTotal232_37(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Address313_37(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address481_25(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Add225_39(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call PrintLine36_21(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub AddItem200_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub347_28(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Sub85_26(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Print216_32(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub Address200_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext80_27(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Find82_12(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call AddItem386_23(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function Sub200_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add450_6(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Sub206_1(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Print96_8(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal276_29(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Load244_26(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Address51_11(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub SubTotal200_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll110_29(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call SubTotal27_38(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call AddItem245_20(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function Load200_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print217_19(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call PrintLine272_25(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Add327_9(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub LoadAll200_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext337_10(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call PrintLine477_0(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Find186_4(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal0_29(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call AddItem11_2(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Sub171_12(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function PrintLine200_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem126_19(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Sub410_37(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Print187_25(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub Find200_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add278_34(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call FindNext230_21(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Find116_38(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub FindNext200_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem218_11(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Add60_0(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Find295_15(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub197_34(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call AddItem253_0(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Address379_7(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub AddItem200_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub135_12(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Find380_38(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Load446_28(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub Address200_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext483_8(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call SubTotal489_20(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call LoadAll185_26(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function Sub200_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address494_0(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Total100_24(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Total63_1(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add480_0(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Load368_34(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Add233_19(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub SubTotal200_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total22_6(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Address78_32(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call SubTotal485_0(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function Load200_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll351_28(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Sub170_1(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Print196_4(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub LoadAll200_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total63_25(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Address403_7(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Load210_24(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address337_13(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call AddItem493_24(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Add160_20(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function PrintLine200_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load488_10(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call PrintLine392_1(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Find120_34(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub Find200_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll55_24(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call FindNext383_12(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call PrintLine184_17(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub FindNext200_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal259_34(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Find478_36(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Find109_9(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print63_29(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Print402_14(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Load84_30(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub AddItem200_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total56_20(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call PrintLine412_5(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Find80_38(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub Address200_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print352_28(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call FindNext4_19(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call PrintLine33_12(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function Sub200_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext353_18(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Print20_12(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call LoadAll162_1(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total448_0(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call AddItem446_23(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call FindNext181_10(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub SubTotal200_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll247_12(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Address370_16(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Sub21_6(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function Load200_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll251_8(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call SubTotal242_15(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Print323_21(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub LoadAll200_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load246_36(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call FindNext327_32(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call SubTotal8_9(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address428_30(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Address37_37(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Add135_9(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Public Function PrintLine200_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll47_20(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call Total133_15(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call FindNext346_25(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Function
Sub Find200_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total29_23(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call SubTotal230_15(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call SubTotal218_3(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
Private Sub FindNext200_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine350_19(i) ' calls another
    mCount200 = mCount200 + 1
    total = total + x * 2 + Counter200
    total = total + x * 3 + Counter200
    Call PrintLine498_27(i) ' calls another
    mCount200 = mCount200 + 5
    total = total + x * 6 + Counter200
    total = total + x * 7 + Counter200
    Call Print131_33(i) ' calls another
    mCount200 = mCount200 + 9
    total = total + x * 10 + Counter200
    total = total + x * 11 + Counter200
End Sub
