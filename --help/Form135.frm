VERSION 5.00
Begin VB.Form Form135
   Caption = "Form135"
   Icon = "Form135.frx":0000
End
Attribute VB_Name = "Form135"
Option Explicit
Declare Function GetTick135& Lib "kernel32" ()
Global Counter135 As Long
Global Const LIMIT135 = 100 ' upper bound
Dim mCount135 As Long, mName135$
Dim mGrid135(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem252_13(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Sub398_37(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call FindNext352_31(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Total135_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find315_7(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call SubTotal451_22(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Total247_9(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub SubTotal135_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find14_20(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Address146_36(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Total345_7(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Load135_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext486_17(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Add199_17(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Add333_39(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load34_32(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Sub419_4(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Load340_2(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub Print135_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal142_31(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Find249_37(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Load358_8(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub PrintLine135_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll394_21(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Total243_1(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call PrintLine323_22(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Find135_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add15_21(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Print415_25(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Find101_29(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine187_2(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call AddItem386_23(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Find50_20(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Add135_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem13_0(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call LoadAll136_27(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Find425_17(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function AddItem135_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem336_25(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call FindNext347_36(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call LoadAll160_15(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub Address135_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total9_19(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call FindNext496_7(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Add475_29(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add114_18(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call LoadAll118_33(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call AddItem368_17(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Total135_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal399_26(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Add60_12(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Find201_13(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub SubTotal135_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine380_37(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Print297_23(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call SubTotal492_17(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Load135_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub345_30(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Add443_25(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call FindNext4_31(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal246_35(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Add129_39(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call PrintLine381_24(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub Print135_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address384_38(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Print274_10(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Address63_11(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub PrintLine135_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add243_9(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call SubTotal224_9(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call FindNext321_14(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Find135_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub341_10(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Find354_28(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call SubTotal24_5(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem259_30(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call SubTotal61_16(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call FindNext318_17(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Add135_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find300_34(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Load148_14(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Print469_7(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function AddItem135_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine64_29(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call FindNext295_4(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Add1_35(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub Address135_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine121_20(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Address266_36(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Total374_14(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print460_4(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call LoadAll168_19(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call PrintLine216_21(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Total135_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext74_33(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call LoadAll84_19(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call FindNext174_29(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub SubTotal135_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load185_25(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call PrintLine261_0(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Add145_35(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Load135_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub364_11(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call PrintLine354_15(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call LoadAll137_38(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext121_34(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Load192_18(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Find164_14(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub Print135_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine453_36(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Sub295_8(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Load89_1(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub PrintLine135_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find10_36(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Print217_31(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Add343_17(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Find135_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address248_6(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call LoadAll312_31(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Sub464_31(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print7_1(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call LoadAll473_2(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call AddItem267_34(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Add135_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total209_35(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Find357_1(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call LoadAll220_39(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function AddItem135_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal95_6(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Find399_19(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call LoadAll372_7(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub Address135_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext471_20(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call SubTotal464_9(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call AddItem275_38(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add426_6(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Load439_11(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call FindNext392_27(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Public Function Total135_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find284_2(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call LoadAll305_14(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Total400_24(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Function
Sub SubTotal135_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total340_12(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call Print355_37(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call AddItem187_30(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
Private Sub Load135_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add56_28(i) ' calls another
    mCount135 = mCount135 + 1
    total = total + x * 2 + Counter135
    total = total + x * 3 + Counter135
    Call AddItem118_27(i) ' calls another
    mCount135 = mCount135 + 5
    total = total + x * 6 + Counter135
    total = total + x * 7 + Counter135
    Call Find88_18(i) ' calls another
    mCount135 = mCount135 + 9
    total = total + x * 10 + Counter135
    total = total + x * 11 + Counter135
End Sub
