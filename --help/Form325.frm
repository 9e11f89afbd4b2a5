VERSION 5.00
Begin VB.Form Form325
   Caption = "Form325"
   Icon = "Form325.frx":0000
End
Attribute VB_Name = "Form325"
Option Explicit
Declare Function GetTick325& Lib "kernel32" ()
Global Counter325 As Long
Global Const LIMIT325 = 100 ' upper bound
Dim mCount325 As Long, mName325$
Dim mGrid325(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll412_39(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call FindNext202_13(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Find356_26(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Address325_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address162_20(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Total51_13(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call AddItem138_31(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Sub325_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add283_5(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Sub317_34(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Print381_11(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Total325_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print465_23(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Find230_32(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call PrintLine17_4(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address64_10(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Print462_26(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Find444_34(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Load325_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add237_15(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call SubTotal301_28(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call AddItem451_30(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub LoadAll325_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal98_15(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call FindNext449_6(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call AddItem81_4(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Print325_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext130_13(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call FindNext325_22(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call FindNext321_26(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem303_34(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call AddItem156_1(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Load168_30(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Find325_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total184_0(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call AddItem38_35(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call SubTotal365_12(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function FindNext325_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add474_6(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Find24_10(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call PrintLine76_17(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Add325_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find68_14(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call SubTotal182_39(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call PrintLine78_15(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem258_19(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Add492_0(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Load213_21(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Address325_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll277_30(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call AddItem431_26(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Find272_38(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Sub325_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add420_0(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Sub313_14(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Load102_12(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Total325_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll100_39(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Find18_28(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call AddItem307_30(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal102_11(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Find98_8(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Find331_39(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Load325_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load373_5(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Load491_31(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Load220_2(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub LoadAll325_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine357_24(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Total99_13(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Total374_14(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Print325_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem60_25(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Load320_34(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Sub402_21(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add243_33(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call SubTotal241_16(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Print416_0(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Find325_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address18_32(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Add20_4(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call FindNext376_7(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function FindNext325_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total3_13(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Total457_15(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call PrintLine384_21(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Add325_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem270_7(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Print138_38(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Address169_25(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address229_37(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call PrintLine16_5(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Total289_39(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Address325_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem491_2(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Find45_37(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call AddItem14_23(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Sub325_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address498_20(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Load184_26(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Total61_27(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Total325_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll226_33(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call SubTotal180_5(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Total332_32(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address230_0(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call PrintLine488_1(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Sub313_26(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Load325_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add95_37(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Load194_4(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Load361_17(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub LoadAll325_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal241_16(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Find402_4(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Load287_19(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Print325_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub481_26(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call LoadAll9_10(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call AddItem206_35(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal32_21(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Load410_4(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call PrintLine237_24(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Find325_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total193_39(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Print40_16(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Add97_23(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function FindNext325_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext363_32(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call AddItem223_6(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Print408_20(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Add325_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address335_39(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Add2_10(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call FindNext278_21(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine133_8(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call LoadAll207_28(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call Add333_39(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Public Function Address325_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add6_18(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call LoadAll25_6(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call LoadAll390_25(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Function
Sub Sub325_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll102_25(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Sub296_31(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call AddItem280_21(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
Private Sub Total325_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem176_17(i) ' calls another
    mCount325 = mCount325 + 1
    total = total + x * 2 + Counter325
    total = total + x * 3 + Counter325
    Call Load120_6(i) ' calls another
    mCount325 = mCount325 + 5
    total = total + x * 6 + Counter325
    total = total + x * 7 + Counter325
    Call FindNext17_6(i) ' calls another
    mCount325 = mCount325 + 9
    total = total + x * 10 + Counter325
    total = total + x * 11 + Counter325
End Sub
