VERSION 5.00
Begin VB.Form Form445
   Caption = "Form445"
   Icon = "Form445.frx":0000
End
Attribute VB_Name = "Form445"
Option Explicit
Declare Function GetTick445& Lib "kernel32" ()
Global Counter445 As Long
Global Const LIMIT445 = 100 ' upper bound
Dim mCount445 As Long, mName445$
Dim mGrid445(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address384_26(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Find55_3(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Add118_38(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Address445_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext406_37(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Sub41_10(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Add369_27(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Sub445_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine167_10(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Print252_8(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Address92_30(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Total445_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem281_20(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Load62_16(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Print438_26(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add440_16(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Find42_4(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Load202_8(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Load445_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find471_31(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Print143_33(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call FindNext394_13(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub LoadAll445_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem465_4(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Load474_0(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call SubTotal305_36(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Print445_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem246_7(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Address60_38(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Find145_9(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext47_12(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call FindNext274_37(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Print379_25(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Find445_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total157_3(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call PrintLine117_12(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Add182_10(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function FindNext445_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add254_34(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call AddItem337_12(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Print228_8(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Add445_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find66_28(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Sub252_15(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call FindNext33_26(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total92_20(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Add72_36(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Address453_17(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Address445_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add168_36(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Address315_23(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call LoadAll101_26(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Sub445_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print299_33(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call FindNext289_10(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call SubTotal409_28(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Total445_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address293_21(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call FindNext119_36(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call AddItem200_29(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine188_13(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Find364_30(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Add152_28(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Load445_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print219_17(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Add496_20(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Address207_35(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub LoadAll445_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print171_5(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Load105_9(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call FindNext191_24(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Print445_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine110_31(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Print44_36(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Add375_33(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem30_19(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Address399_11(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Sub24_39(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Find445_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal249_8(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call AddItem1_12(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Find148_30(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function FindNext445_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find254_8(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call FindNext49_22(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Address479_39(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Add445_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add54_30(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Find431_35(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call PrintLine117_0(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print458_18(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Load234_12(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Add103_17(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Address445_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext59_36(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call SubTotal299_30(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Add431_13(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Sub445_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load185_13(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Print448_4(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Sub281_34(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Total445_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address163_19(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Sub231_0(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Print3_17(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load262_8(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Total436_24(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call SubTotal201_8(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Load445_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll127_36(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Load182_16(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Sub476_7(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub LoadAll445_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub292_23(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Add413_31(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call AddItem96_37(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Print445_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine174_27(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call FindNext161_6(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Find488_26(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print146_18(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Add425_19(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Total483_25(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Find445_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total98_38(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call SubTotal171_38(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call FindNext356_27(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function FindNext445_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print216_20(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Load475_35(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Sub492_39(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Add445_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add354_6(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Add489_27(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Print167_9(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load17_37(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call FindNext100_31(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call AddItem9_28(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Public Function Address445_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal269_36(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call LoadAll470_17(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Print113_39(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Function
Sub Sub445_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find490_0(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call FindNext472_31(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call PrintLine69_0(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
Private Sub Total445_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine7_14(i) ' calls another
    mCount445 = mCount445 + 1
    total = total + x * 2 + Counter445
    total = total + x * 3 + Counter445
    Call Address17_9(i) ' calls another
    mCount445 = mCount445 + 5
    total = total + x * 6 + Counter445
    total = total + x * 7 + Counter445
    Call Load362_16(i) ' calls another
    mCount445 = mCount445 + 9
    total = total + x * 10 + Counter445
    total = total + x * 11 + Counter445
End Sub
