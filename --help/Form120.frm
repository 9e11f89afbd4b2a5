VERSION 5.00
Begin VB.Form Form120
   Caption = "Form120"
   Icon = "Form120.frx":0000
End
Attribute VB_Name = "Form120"
Option Explicit
Declare Function GetTick120& Lib "kernel32" ()
Global Counter120 As Long
Global Const LIMIT120 = 100 ' upper bound
Dim mCount120 As Long, mName120$
Dim mGrid120(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total289_15(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Address79_19(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call FindNext284_3(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function AddItem120_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print111_17(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Print143_21(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Find396_10(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub Address120_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load429_21(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Sub63_36(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Print473_39(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Sub120_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext248_39(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Load342_12(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call PrintLine205_32(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem263_26(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call PrintLine312_21(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call FindNext480_35(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub SubTotal120_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total391_9(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Add10_38(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call LoadAll216_31(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Load120_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add363_21(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Load289_17(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Find279_19(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function LoadAll120_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub380_19(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Total374_26(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call SubTotal499_22(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address36_2(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Load146_28(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call FindNext380_27(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub PrintLine120_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll92_35(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Load394_20(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Sub315_12(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function Find120_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll114_25(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call FindNext316_7(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call LoadAll289_18(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub FindNext120_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll423_4(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Sub444_3(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call PrintLine432_9(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total470_38(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call PrintLine404_1(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Address311_39(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function AddItem120_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address239_15(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Load357_21(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Add100_20(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub Address120_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll10_33(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Find147_7(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call PrintLine377_4(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Sub120_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub38_25(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Add284_28(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Total30_34(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print404_36(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call AddItem465_16(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Add27_21(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub SubTotal120_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext295_16(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Add171_9(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call PrintLine189_12(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Load120_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine184_5(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Print338_6(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call AddItem425_32(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function LoadAll120_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print17_39(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call LoadAll92_23(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call LoadAll151_36(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find285_1(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call PrintLine269_16(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Total60_16(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub PrintLine120_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine368_1(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Find134_32(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call AddItem119_38(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function Find120_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll63_28(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Load179_31(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call PrintLine118_11(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub FindNext120_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub325_14(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Find274_0(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Print296_0(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load420_6(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Find142_24(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Load59_31(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function AddItem120_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine334_35(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Load292_2(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Find35_35(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub Address120_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total307_33(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Find279_31(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Address5_21(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Sub120_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext347_0(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call PrintLine271_38(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Add359_13(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total252_16(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call FindNext265_10(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call LoadAll212_35(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub SubTotal120_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem377_32(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call PrintLine458_19(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Print487_13(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Load120_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal488_21(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Total136_24(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call LoadAll445_30(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function LoadAll120_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem377_20(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Address403_31(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Address229_1(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem182_35(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Total38_26(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call AddItem53_20(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub PrintLine120_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal363_38(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call FindNext259_28(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Total414_34(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function Find120_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext100_31(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call LoadAll135_4(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Print435_5(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub FindNext120_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address460_34(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Total22_6(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Load339_27(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total289_15(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call FindNext486_5(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Load440_10(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Public Function AddItem120_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address268_22(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call Total412_24(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Sub344_31(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Function
Sub Address120_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll354_37(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call FindNext353_6(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call AddItem168_13(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
Private Sub Sub120_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load284_10(i) ' calls another
    mCount120 = mCount120 + 1
    total = total + x * 2 + Counter120
    total = total + x * 3 + Counter120
    Call AddItem116_29(i) ' calls another
    mCount120 = mCount120 + 5
    total = total + x * 6 + Counter120
    total = total + x * 7 + Counter120
    Call Address330_20(i) ' calls another
    mCount120 = mCount120 + 9
    total = total + x * 10 + Counter120
    total = total + x * 11 + Counter120
End Sub
