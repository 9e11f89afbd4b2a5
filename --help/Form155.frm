VERSION 5.00
Begin VB.Form Form155
   Caption = "Form155"
   Icon = "Form155.frx":0000
End
Attribute VB_Name = "Form155"
Option Explicit
Declare Function GetTick155& Lib "kernel32" ()
Global Counter155 As Long
Global Const LIMIT155 = 100 ' upper bound
Dim mCount155 As Long, mName155$
Dim mGrid155(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add67_29(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Load102_24(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call AddItem260_29(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Add155_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll469_30(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call LoadAll103_36(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Sub37_14(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub AddItem155_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address232_22(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Add56_28(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call SubTotal218_15(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Address155_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print101_27(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Load262_8(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Sub314_1(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem42_19(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Load67_11(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call FindNext173_30(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub Total155_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal108_29(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Address344_30(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call LoadAll359_32(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub SubTotal155_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll33_22(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Load281_1(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call AddItem332_5(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Load155_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print128_24(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Add152_16(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call FindNext307_4(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem287_2(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call SubTotal4_13(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call AddItem397_0(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Print155_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll153_10(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call FindNext375_32(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call PrintLine256_5(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function PrintLine155_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find361_21(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call AddItem104_29(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Address315_35(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub Find155_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll390_13(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call SubTotal422_3(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Address332_18(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total44_8(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Add275_1(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Sub434_37(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Add155_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine87_18(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call AddItem1_36(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Find193_21(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub AddItem155_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem324_25(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Sub372_3(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call FindNext69_38(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Address155_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem294_31(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call PrintLine400_5(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call FindNext254_21(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address480_2(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Add304_32(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Find251_35(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub Total155_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll192_19(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call PrintLine55_14(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call SubTotal291_38(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub SubTotal155_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add173_19(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call AddItem486_31(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Sub422_37(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Load155_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load206_4(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Find126_28(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Add337_35(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal204_29(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call SubTotal95_30(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Load10_20(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Print155_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print136_16(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call PrintLine87_30(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Total378_10(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function PrintLine155_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine113_4(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call SubTotal100_25(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Sub3_24(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub Find155_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load426_12(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Find257_17(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call FindNext286_13(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find320_2(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Address46_4(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Load271_35(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Add155_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal410_39(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call PrintLine112_5(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call PrintLine196_17(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub AddItem155_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add205_23(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Sub335_28(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call FindNext238_37(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Address155_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total134_2(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Load439_23(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call SubTotal58_19(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext34_37(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Print61_7(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call SubTotal251_6(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub Total155_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll228_31(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Address406_28(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Total402_34(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub SubTotal155_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add485_19(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Sub358_5(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call LoadAll79_0(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Load155_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext429_2(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Total126_10(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Find372_10(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext12_35(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Total340_24(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Find72_34(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Print155_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find130_36(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call SubTotal206_39(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Print17_27(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function PrintLine155_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add124_32(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Add306_30(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Sub491_28(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub Find155_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print347_9(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Sub37_26(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call AddItem491_2(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print124_4(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Add17_19(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Address109_37(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Public Function Add155_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem72_1(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Total348_28(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call SubTotal426_35(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Function
Sub AddItem155_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total426_22(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call AddItem213_4(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call Total269_35(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
Private Sub Address155_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext362_9(i) ' calls another
    mCount155 = mCount155 + 1
    total = total + x * 2 + Counter155
    total = total + x * 3 + Counter155
    Call Load159_3(i) ' calls another
    mCount155 = mCount155 + 5
    total = total + x * 6 + Counter155
    total = total + x * 7 + Counter155
    Call SubTotal232_25(i) ' calls another
    mCount155 = mCount155 + 9
    total = total + x * 10 + Counter155
    total = total + x * 11 + Counter155
End Sub
