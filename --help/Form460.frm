VERSION 5.00
Begin VB.Form Form460
   Caption = "Form460"
   Icon = "Form460.frx":0000
End
Attribute VB_Name = "Form460"
Option Explicit
Declare Function GetTick460& Lib "kernel32" ()
Global Counter460 As Long
Global Const LIMIT460 = 100 ' upper bound
Dim mCount460 As Long, mName460$
Dim mGrid460(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load350_28(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Address300_14(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Print309_11(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function SubTotal460_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find148_18(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Load225_21(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call AddItem479_38(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Load460_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address397_25(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Load58_32(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Find89_17(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub LoadAll460_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub120_27(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call SubTotal53_36(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call SubTotal385_16(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal448_37(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Add201_3(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Load424_26(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub PrintLine460_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine123_30(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call PrintLine223_26(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call PrintLine77_16(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub Find460_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext346_25(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call PrintLine499_38(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Sub96_39(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function FindNext460_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem361_12(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call FindNext356_15(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call AddItem37_12(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem439_6(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Load370_20(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Print398_6(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub AddItem460_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll349_18(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Total362_26(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call LoadAll433_18(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function Address460_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext122_21(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Total157_27(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Address113_21(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Sub460_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load65_1(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Total446_38(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Print252_32(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext411_8(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Add282_18(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call LoadAll16_15(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function SubTotal460_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add458_22(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Add292_20(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Sub131_16(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Load460_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub339_24(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call PrintLine45_12(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call PrintLine416_25(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub LoadAll460_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print206_18(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Find351_19(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Sub245_22(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add463_29(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Address87_11(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Sub363_0(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub PrintLine460_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load396_18(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Total197_11(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Load16_14(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub Find460_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal285_20(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Load435_39(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Load441_33(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function FindNext460_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add339_9(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call LoadAll447_28(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call FindNext207_8(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address290_12(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Print423_5(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Print323_33(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub AddItem460_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine402_15(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Print102_26(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Sub244_11(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function Address460_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub12_39(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Load477_9(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Print380_12(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Sub460_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem168_37(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Address158_24(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call AddItem272_17(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total403_21(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call SubTotal81_8(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Find267_19(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function SubTotal460_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address178_28(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Sub252_27(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Load121_17(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Load460_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find321_1(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Add274_14(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Total63_37(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub LoadAll460_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal148_25(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call PrintLine88_17(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Add14_34(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find284_2(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Find482_32(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Load461_37(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub PrintLine460_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total315_1(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Sub142_17(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Add452_16(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub Find460_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal349_4(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Total221_23(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call FindNext78_29(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function FindNext460_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total169_39(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call AddItem329_32(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call SubTotal278_27(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find460_6(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Add205_23(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Load339_39(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub AddItem460_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal434_39(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Add4_8(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Load332_10(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function Address460_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub214_17(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call FindNext212_39(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call PrintLine473_16(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Sub460_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll350_17(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Add367_5(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call FindNext483_20(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load207_27(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Sub114_9(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call PrintLine104_13(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Public Function SubTotal460_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext176_15(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call LoadAll328_3(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call LoadAll86_17(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Function
Sub Load460_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total4_0(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Add376_8(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Print197_3(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
Private Sub LoadAll460_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address433_13(i) ' calls another
    mCount460 = mCount460 + 1
    total = total + x * 2 + Counter460
    total = total + x * 3 + Counter460
    Call Sub477_30(i) ' calls another
    mCount460 = mCount460 + 5
    total = total + x * 6 + Counter460
    total = total + x * 7 + Counter460
    Call Add325_35(i) ' calls another
    mCount460 = mCount460 + 9
    total = total + x * 10 + Counter460
    total = total + x * 11 + Counter460
End Sub
