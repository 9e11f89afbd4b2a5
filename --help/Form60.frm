VERSION 5.00
Begin VB.Form Form60
   Caption = "Form60"
   Icon = "Form60.frx":0000
End
Attribute VB_Name = "Form60"
Option Explicit
Declare Function GetTick60& Lib "kernel32" ()
Global Counter60 As Long
Global Const LIMIT60 = 100 ' upper bound
Dim mCount60 As Long, mName60$
Dim mGrid60(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub66_33(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Find346_36(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Add243_33(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function AddItem60_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine132_9(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Print478_22(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Add312_12(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub Address60_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub270_9(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Load20_10(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Find431_35(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Sub60_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub237_18(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Address10_16(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Total353_23(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find108_10(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call PrintLine37_8(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll195_16(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub SubTotal60_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load147_3(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call PrintLine171_6(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll463_0(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Load60_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find326_8(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Find435_19(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Load158_4(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function LoadAll60_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find459_31(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call AddItem287_14(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Find301_21(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find471_7(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Total403_9(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll440_11(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub PrintLine60_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal449_12(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call AddItem213_28(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll460_15(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function Find60_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address168_38(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Address481_13(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call PrintLine162_27(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub FindNext60_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total135_1(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call LoadAll432_7(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call FindNext412_31(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll71_32(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Add136_20(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Print100_28(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function AddItem60_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub197_10(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Total124_24(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll71_8(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub Address60_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub125_10(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Print348_32(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call AddItem183_10(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Sub60_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext191_12(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Load436_38(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Find312_10(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub13_26(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Find229_21(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Add282_18(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub SubTotal60_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub315_0(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call LoadAll343_12(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call PrintLine476_25(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Load60_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem499_18(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Sub6_33(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Sub93_30(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function LoadAll60_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add227_13(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Sub204_39(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call FindNext261_2(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find142_0(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Sub95_28(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll198_37(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub PrintLine60_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address375_23(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call AddItem253_12(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Find25_9(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function Find60_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load62_28(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Total217_27(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call PrintLine369_24(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub FindNext60_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add220_32(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Address488_6(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call FindNext125_30(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total91_33(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call LoadAll37_6(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll310_9(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function AddItem60_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address87_23(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Total334_6(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Address61_25(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub Address60_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem61_12(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call LoadAll405_34(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Load181_17(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Sub60_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find201_37(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Address473_33(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call PrintLine385_8(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load73_29(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Add466_26(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll266_17(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub SubTotal60_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll39_16(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Address36_2(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll127_12(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Load60_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address157_13(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Total270_10(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Sub481_14(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function LoadAll60_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address104_6(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Print35_33(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Total123_37(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print325_31(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call PrintLine351_30(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Add76_32(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub PrintLine60_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print124_28(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call AddItem273_16(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Print465_11(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function Find60_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address347_27(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Find388_6(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call LoadAll94_21(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub FindNext60_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add400_8(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call SubTotal62_15(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Total116_20(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine394_35(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call PrintLine452_25(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call FindNext164_3(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Public Function AddItem60_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext325_10(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Address3_11(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call AddItem6_31(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Function
Sub Address60_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total496_24(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Address19_19(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Sub248_19(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
Private Sub Sub60_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address49_1(i) ' calls another
    mCount60 = mCount60 + 1
    total = total + x * 2 + Counter60
    total = total + x * 3 + Counter60
    Call Sub408_3(i) ' calls another
    mCount60 = mCount60 + 5
    total = total + x * 6 + Counter60
    total = total + x * 7 + Counter60
    Call Print421_19(i) ' calls another
    mCount60 = mCount60 + 9
    total = total + x * 10 + Counter60
    total = total + x * 11 + Counter60
End Sub
