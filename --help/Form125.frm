VERSION 5.00
Begin VB.Form Form125
   Caption = "Form125"
   Icon = "Form125.frx":0000
End
Attribute VB_Name = "Form125"
Option Explicit
Declare Function GetTick125& Lib "kernel32" ()
Global Counter125 As Long
Global Const LIMIT125 = 100 ' upper bound
Dim mCount125 As Long, mName125$
Dim mGrid125(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine497_4(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call AddItem143_26(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Print468_32(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Load125_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print336_32(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Load340_38(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call AddItem102_19(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub LoadAll125_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print490_10(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call LoadAll459_4(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call SubTotal225_20(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Print125_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load435_39(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call AddItem148_33(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Print450_38(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find154_24(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Total400_0(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Address210_20(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub Find125_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address215_15(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Load78_12(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Load412_14(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub FindNext125_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print299_21(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call FindNext438_29(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call SubTotal346_31(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Add125_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub361_38(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Sub337_38(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Print35_21(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem380_29(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call FindNext431_0(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call PrintLine379_2(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Address125_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal173_24(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Find323_11(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Print325_31(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Sub125_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add477_3(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call SubTotal414_23(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Add13_23(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub Total125_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load87_3(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Load478_20(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Print222_38(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine108_21(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Sub40_35(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Total16_24(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Load125_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub393_6(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Load257_1(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Sub299_16(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub LoadAll125_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll245_2(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call FindNext191_24(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call PrintLine7_38(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Print125_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal231_2(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Print124_16(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call SubTotal116_21(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load65_13(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Add13_35(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Sub24_3(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub Find125_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem243_10(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Total483_25(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call AddItem408_37(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub FindNext125_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address137_33(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Total79_33(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Sub159_12(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Add125_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem124_9(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Find169_33(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Total62_2(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext362_9(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call AddItem489_16(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call LoadAll4_39(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Address125_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add78_6(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Load32_10(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Add318_30(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Sub125_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find398_32(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Total43_21(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call AddItem116_17(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub Total125_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address207_23(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Load14_28(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Add201_39(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load235_35(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call LoadAll419_8(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call SubTotal320_21(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Load125_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal468_17(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Address264_38(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call LoadAll81_22(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub LoadAll125_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load126_36(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Add401_31(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Sub168_27(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Print125_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal91_22(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call SubTotal257_36(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Add394_2(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext450_29(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Address283_31(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call FindNext63_8(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub Find125_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem465_4(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Add199_5(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Print369_35(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub FindNext125_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext90_5(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Add164_4(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call LoadAll449_2(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Add125_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add381_3(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Find355_3(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call AddItem121_0(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address422_0(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call LoadAll78_1(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call FindNext441_26(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Address125_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal115_10(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Add482_10(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Load247_23(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Sub125_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total283_33(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Address312_38(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Load297_33(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub Total125_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load400_38(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Total445_27(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call LoadAll215_8(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub151_8(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call SubTotal212_33(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call PrintLine451_26(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Public Function Load125_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address57_17(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Total324_28(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call Load119_19(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Function
Sub LoadAll125_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll488_23(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call SubTotal17_24(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call PrintLine301_8(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
Private Sub Print125_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext389_18(i) ' calls another
    mCount125 = mCount125 + 1
    total = total + x * 2 + Counter125
    total = total + x * 3 + Counter125
    Call Print154_22(i) ' calls another
    mCount125 = mCount125 + 5
    total = total + x * 6 + Counter125
    total = total + x * 7 + Counter125
    Call LoadAll85_18(i) ' calls another
    mCount125 = mCount125 + 9
    total = total + x * 10 + Counter125
    total = total + x * 11 + Counter125
End Sub
