VERSION 5.00
Begin VB.Form Form305
   Caption = "Form305"
   Icon = "Form305.frx":0000
End
Attribute VB_Name = "Form305"
Option Explicit
Declare Function GetTick305& Lib "kernel32" ()
Global Counter305 As Long
Global Const LIMIT305 = 100 ' upper bound
Dim mCount305 As Long, mName305$
Dim mGrid305(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total158_26(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Sub270_9(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Total184_24(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Load305_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal42_11(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Total150_22(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call SubTotal356_21(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub LoadAll305_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal361_4(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Print407_33(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Add364_20(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Print305_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll487_12(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Total345_19(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Total127_21(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext424_19(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call PrintLine333_0(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Find232_6(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub Find305_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal116_33(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call LoadAll438_25(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Find449_17(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub FindNext305_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub98_13(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call LoadAll270_1(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call AddItem227_2(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Add305_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem235_6(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Load484_26(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Address147_11(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print478_34(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Load92_34(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Sub239_28(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Address305_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub411_0(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call FindNext108_23(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Address474_32(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Sub305_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find350_20(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call AddItem336_13(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Load450_0(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub Total305_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext192_23(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call LoadAll497_14(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call AddItem307_30(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print342_26(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Find230_8(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call FindNext354_17(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Load305_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total368_20(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Sub27_36(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call PrintLine175_38(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub LoadAll305_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext320_39(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call AddItem339_22(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Find164_38(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Print305_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll242_17(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Address281_21(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Find236_14(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext34_25(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call AddItem225_4(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call FindNext258_17(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub Find305_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub159_0(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Load229_5(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Load404_22(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub FindNext305_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add267_9(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Load414_36(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Total403_33(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Add305_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem417_4(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Find280_6(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Sub240_39(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem374_11(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Address217_1(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call SubTotal33_32(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Address305_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load449_25(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Find389_5(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call SubTotal411_14(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Sub305_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load246_12(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Sub342_21(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Address280_10(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub Total305_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext6_17(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call PrintLine44_1(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call PrintLine270_3(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem122_23(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Address396_38(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Load221_25(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Load305_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print199_37(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call SubTotal69_8(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call SubTotal351_2(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub LoadAll305_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub351_12(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call PrintLine64_29(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Address293_21(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Print305_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load58_20(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call SubTotal17_24(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Total468_28(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext126_29(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call PrintLine56_37(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Address220_10(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub Find305_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load395_19(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Load227_31(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Total30_34(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub FindNext305_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub156_27(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Total160_36(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call FindNext322_13(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Add305_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub106_5(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call SubTotal376_13(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call FindNext347_24(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add329_19(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Load360_18(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Address36_26(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Address305_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub329_10(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Print470_6(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Print133_7(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Sub305_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address383_3(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call AddItem451_18(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call LoadAll79_36(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub Total305_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total357_7(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Total346_6(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call Total355_33(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll242_29(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call FindNext387_20(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call SubTotal9_20(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Public Function Load305_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal327_2(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Load113_37(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call PrintLine464_13(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Function
Sub LoadAll305_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll95_32(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Add259_5(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call PrintLine211_26(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
Private Sub Print305_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine317_4(i) ' calls another
    mCount305 = mCount305 + 1
    total = total + x * 2 + Counter305
    total = total + x * 3 + Counter305
    Call Add158_34(i) ' calls another
    mCount305 = mCount305 + 5
    total = total + x * 6 + Counter305
    total = total + x * 7 + Counter305
    Call PrintLine204_9(i) ' calls another
    mCount305 = mCount305 + 9
    total = total + x * 10 + Counter305
    total = total + x * 11 + Counter305
End Sub
