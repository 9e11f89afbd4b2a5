VERSION 5.00
Begin VB.Form Form195
   Caption = "Form195"
   Icon = "Form195.frx":0000
End
Attribute VB_Name = "Form195"
Option Explicit
Declare Function GetTick195& Lib "kernel32" ()
Global Counter195 As Long
Global Const LIMIT195 = 100 ' upper bound
Dim mCount195 As Long, mName195$
Dim mGrid195(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine160_29(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call SubTotal139_10(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Find282_16(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Total195_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub267_12(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call SubTotal266_39(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Total212_32(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub SubTotal195_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem91_18(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Sub178_5(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Total400_24(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Load195_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext322_1(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Sub453_6(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call FindNext74_33(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address184_10(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call LoadAll475_0(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Find202_12(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub Print195_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext406_13(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Find293_17(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Address354_20(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub PrintLine195_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext392_39(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Print171_29(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call PrintLine122_7(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Find195_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext193_22(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call AddItem360_13(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Find138_28(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem351_10(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Find55_39(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Address231_11(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Add195_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total209_11(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call LoadAll208_27(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call LoadAll378_37(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function AddItem195_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem493_36(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Sub465_18(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Total99_25(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub Address195_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub349_2(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Address441_17(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Load289_29(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address137_33(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Address225_29(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Load175_11(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Total195_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print129_11(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Sub430_17(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Address79_31(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub SubTotal195_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find5_17(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Sub348_15(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Print314_18(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Load195_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add388_32(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Address318_20(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Add52_32(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll140_35(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call LoadAll422_17(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call PrintLine345_24(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub Print195_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem492_25(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Print476_0(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call LoadAll88_15(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub PrintLine195_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add345_15(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Address297_17(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Add106_38(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Find195_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine27_18(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Address62_12(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call PrintLine29_28(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address229_25(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call LoadAll336_31(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Print244_28(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Add195_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find376_6(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Add32_4(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Load347_7(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function AddItem195_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load39_15(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call PrintLine8_13(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call PrintLine65_28(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub Address195_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add42_30(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call FindNext52_19(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Load180_6(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll412_3(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call FindNext192_11(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call LoadAll167_20(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Total195_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load77_13(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Find183_19(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Find199_3(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub SubTotal195_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print220_16(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call PrintLine104_37(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call AddItem386_23(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Load195_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print158_6(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Address54_8(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Address74_0(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub94_29(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Find266_8(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Add175_17(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub Print195_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address273_17(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call SubTotal232_37(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Sub282_21(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub PrintLine195_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total63_1(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Address124_22(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call LoadAll493_6(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Find195_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total26_26(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Total443_29(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call PrintLine434_31(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load291_15(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call AddItem187_30(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Add394_2(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Add195_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total340_36(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Address449_33(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call FindNext370_1(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function AddItem195_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem190_39(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Print258_14(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Address148_22(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub Address195_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print158_6(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Print2_6(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Total201_31(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load184_14(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call Address447_23(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call FindNext137_6(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Public Function Total195_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load210_36(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call AddItem173_20(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call PrintLine489_12(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Function
Sub SubTotal195_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print333_11(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call FindNext104_3(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call Find378_16(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
Private Sub Load195_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load12_30(i) ' calls another
    mCount195 = mCount195 + 1
    total = total + x * 2 + Counter195
    total = total + x * 3 + Counter195
    Call LoadAll311_20(i) ' calls another
    mCount195 = mCount195 + 5
    total = total + x * 6 + Counter195
    total = total + x * 7 + Counter195
    Call PrintLine426_3(i) ' calls another
    mCount195 = mCount195 + 9
    total = total + x * 10 + Counter195
    total = total + x * 11 + Counter195
End Sub
