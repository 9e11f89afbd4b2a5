VERSION 5.00
Begin VB.Form Form85
   Caption = "Form85"
   Icon = "Form85.frx":0000
End
Attribute VB_Name = "Form85"
Option Explicit
Declare Function GetTick85& Lib "kernel32" ()
Global Counter85 As Long
Global Const LIMIT85 = 100 ' upper bound
Dim mCount85 As Long, mName85$
Dim mGrid85(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll96_19(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Add234_18(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call AddItem209_8(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Address85_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll210_37(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Find202_0(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Total215_5(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Sub85_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add95_37(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Sub414_9(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call FindNext306_5(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Total85_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address330_20(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call FindNext267_20(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call LoadAll482_5(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total34_30(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call FindNext22_1(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call SubTotal48_17(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Load85_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem160_9(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Find48_34(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call SubTotal186_11(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub LoadAll85_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine411_18(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call AddItem58_39(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Address403_19(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Print85_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll146_17(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Print205_31(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call PrintLine287_10(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal9_32(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Find302_20(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Load52_14(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Find85_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find153_25(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Sub351_24(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call AddItem491_14(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function FindNext85_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll270_25(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call FindNext223_28(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call LoadAll43_36(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Add85_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add78_18(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Sub113_10(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Add143_25(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address205_37(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call SubTotal259_10(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Print392_12(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Address85_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address205_13(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Sub292_23(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call FindNext456_35(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Sub85_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine271_38(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Sub302_37(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call AddItem424_33(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Total85_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load215_19(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Sub300_39(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Address135_35(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add92_4(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Total255_37(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Address135_35(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Load85_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal68_9(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Load345_9(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call SubTotal386_39(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub LoadAll85_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load456_30(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Print353_15(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call PrintLine407_34(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Print85_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem442_15(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Add392_4(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Sub276_39(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub206_13(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Add293_19(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Load241_29(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Find85_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add191_13(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Add459_21(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Print49_7(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function FindNext85_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine388_17(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call SubTotal404_33(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Address26_12(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Add85_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find419_35(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Find86_8(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Load381_9(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub179_4(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Print346_10(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call AddItem258_19(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Address85_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal483_14(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Load303_39(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Total255_37(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Sub85_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address229_13(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Sub62_1(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call LoadAll447_28(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Total85_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load481_5(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Print464_0(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call FindNext168_35(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub23_4(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Add118_2(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call SubTotal289_28(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Load85_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find441_13(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Add137_7(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call AddItem237_16(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub LoadAll85_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address215_3(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call SubTotal201_8(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Address132_14(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Print85_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll390_37(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call AddItem479_38(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call PrintLine439_26(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub401_22(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call SubTotal270_23(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Add278_34(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Find85_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub266_13(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call PrintLine101_4(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call FindNext310_13(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function FindNext85_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll150_1(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call LoadAll38_29(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call AddItem36_25(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Add85_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll137_2(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Print484_28(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call LoadAll28_15(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print284_0(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call LoadAll454_9(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call AddItem401_32(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Public Function Address85_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load449_37(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Load342_12(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call FindNext255_20(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Function
Sub Sub85_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine475_14(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Load464_34(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Total132_4(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
Private Sub Total85_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load252_18(i) ' calls another
    mCount85 = mCount85 + 1
    total = total + x * 2 + Counter85
    total = total + x * 3 + Counter85
    Call Find111_19(i) ' calls another
    mCount85 = mCount85 + 5
    total = total + x * 6 + Counter85
    total = total + x * 7 + Counter85
    Call Load306_12(i) ' calls another
    mCount85 = mCount85 + 9
    total = total + x * 10 + Counter85
    total = total + x * 11 + Counter85
End Sub
