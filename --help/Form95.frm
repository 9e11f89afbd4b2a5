VERSION 5.00
Begin VB.Form Form95
   Caption = "Form95"
   Icon = "Form95.frx":0000
End
Attribute VB_Name = "Form95"
Option Explicit
Declare Function GetTick95& Lib "kernel32" ()
Global Counter95 As Long
Global Const LIMIT95 = 100 ' upper bound
Dim mCount95 As Long, mName95$
Dim mGrid95(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print71_9(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Address266_24(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call FindNext495_32(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Add95_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address136_34(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call SubTotal259_10(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call SubTotal454_19(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub AddItem95_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print478_22(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Sub487_20(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call FindNext288_35(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Address95_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find63_7(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call AddItem203_2(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Load253_29(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address402_8(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Load68_10(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Load460_14(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub Total95_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add178_38(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Total326_2(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Total496_0(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub SubTotal95_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find180_34(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Find144_22(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call FindNext337_34(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Load95_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll112_3(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Total308_8(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Address287_27(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address288_26(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Address137_9(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Load16_14(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Print95_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address41_21(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call AddItem201_16(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Address128_30(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function PrintLine95_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load170_28(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Find44_38(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call LoadAll39_16(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub Find95_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub355_32(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call FindNext333_38(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call FindNext393_2(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine418_11(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Print135_29(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Sub351_24(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Add95_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print193_19(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Total286_18(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Total467_5(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub AddItem95_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print428_12(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Load386_16(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call PrintLine181_20(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Address95_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print490_34(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Sub0_3(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Find344_2(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load18_36(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Sub358_29(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Sub470_37(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub Total95_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll371_20(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Total310_18(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Sub259_32(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub SubTotal95_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub238_5(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call FindNext140_39(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call PrintLine371_10(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Load95_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print124_16(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call AddItem31_18(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call PrintLine21_24(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub428_19(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call FindNext212_3(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call LoadAll21_34(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Print95_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub457_26(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call LoadAll165_22(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call SubTotal207_2(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function PrintLine95_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load140_34(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Find108_10(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call SubTotal476_33(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub Find95_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem492_1(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call PrintLine2_7(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Address160_34(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub317_10(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Add17_31(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Print412_4(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Add95_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print247_25(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call LoadAll171_4(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Add11_13(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub AddItem95_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext227_12(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call FindNext422_33(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Total184_0(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Address95_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal8_21(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call LoadAll91_24(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Sub459_12(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total462_34(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call PrintLine302_31(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Address364_22(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub Total95_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll270_13(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Total209_23(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Address325_37(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub SubTotal95_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem491_14(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Add196_20(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Load145_17(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Load95_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find253_33(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call LoadAll451_12(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Total45_31(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print106_22(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Add80_16(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call SubTotal463_22(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Print95_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub299_16(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call PrintLine222_27(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Total448_24(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function PrintLine95_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine370_35(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Address301_13(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Add242_34(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub Find95_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll143_8(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Print466_22(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Sub42_9(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load244_2(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Add348_12(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Find9_1(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Public Function Add95_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load208_2(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Sub253_26(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Add216_12(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Function
Sub AddItem95_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext86_21(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Load178_20(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call Find176_38(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
Private Sub Address95_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add377_7(i) ' calls another
    mCount95 = mCount95 + 1
    total = total + x * 2 + Counter95
    total = total + x * 3 + Counter95
    Call Total483_25(i) ' calls another
    mCount95 = mCount95 + 5
    total = total + x * 6 + Counter95
    total = total + x * 7 + Counter95
    Call PrintLine173_28(i) ' calls another
    mCount95 = mCount95 + 9
    total = total + x * 10 + Counter95
    total = total + x * 11 + Counter95
End Sub
