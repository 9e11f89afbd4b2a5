VERSION 5.00
Begin VB.Form Form465
   Caption = "Form465"
   Icon = "Form465.frx":0000
End
Attribute VB_Name = "Form465"
Option Explicit
Declare Function GetTick465& Lib "kernel32" ()
Global Counter465 As Long
Global Const LIMIT465 = 100 ' upper bound
Dim mCount465 As Long, mName465$
Dim mGrid465(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address367_19(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Sub128_19(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Sub478_5(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Find465_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal51_2(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call PrintLine177_36(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call LoadAll202_21(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub FindNext465_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load116_34(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call SubTotal496_13(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Total301_3(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Add465_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll105_22(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Print396_32(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call SubTotal216_5(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print174_14(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Add85_11(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Load259_23(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub Address465_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find253_33(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call FindNext390_5(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Print51_29(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Sub465_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total215_29(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call FindNext426_17(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Total480_4(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Total465_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address180_2(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Print142_34(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Load367_23(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address398_24(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Sub224_31(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call SubTotal367_10(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Load465_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub309_18(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call FindNext163_28(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Total114_10(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function LoadAll465_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine117_36(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call AddItem4_9(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Address458_12(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub Print465_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add474_18(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Address231_35(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Find125_5(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext178_25(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call FindNext49_10(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call SubTotal76_37(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Find465_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print130_22(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Add238_38(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Total316_24(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub FindNext465_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add94_2(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Load40_26(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Print174_2(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Add465_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine387_18(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call PrintLine185_28(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call PrintLine437_16(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print391_13(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call AddItem349_0(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call AddItem191_26(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub Address465_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine90_39(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Address25_37(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Total4_12(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Sub465_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll167_8(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call SubTotal401_24(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Find343_27(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Total465_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add415_5(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Add479_25(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Add141_15(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print190_22(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call AddItem456_13(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call SubTotal74_39(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Load465_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total61_27(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call LoadAll400_3(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call PrintLine427_26(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function LoadAll465_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load62_28(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call PrintLine496_5(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call PrintLine177_36(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub Print465_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal257_36(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Print331_1(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Total86_2(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total348_28(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call AddItem230_23(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Address318_8(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Find465_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll150_25(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Address284_30(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Total321_19(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub FindNext465_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine201_36(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call SubTotal407_6(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call AddItem144_25(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Add465_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print216_20(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Sub194_1(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call SubTotal365_12(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add370_38(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call AddItem331_30(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call PrintLine270_15(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub Address465_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub186_9(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Address424_22(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Sub322_5(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Sub465_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total495_13(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Address170_24(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Load34_8(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Total465_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem114_31(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call LoadAll321_22(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Load249_33(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total178_6(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call SubTotal274_7(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Find205_33(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Load465_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll18_1(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Total86_14(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Address169_1(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function LoadAll465_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll231_16(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call LoadAll16_39(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Load28_26(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub Print465_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub373_26(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call AddItem132_37(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Print44_36(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem119_14(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call SubTotal26_27(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call Find66_4(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Public Function Find465_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load78_12(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Load435_39(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call PrintLine148_5(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Function
Sub FindNext465_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll238_21(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Sub30_33(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call FindNext32_3(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
Private Sub Add465_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print191_9(i) ' calls another
    mCount465 = mCount465 + 1
    total = total + x * 2 + Counter465
    total = total + x * 3 + Counter465
    Call Find400_30(i) ' calls another
    mCount465 = mCount465 + 5
    total = total + x * 6 + Counter465
    total = total + x * 7 + Counter465
    Call SubTotal155_30(i) ' calls another
    mCount465 = mCount465 + 9
    total = total + x * 10 + Counter465
    total = total + x * 11 + Counter465
End Sub
