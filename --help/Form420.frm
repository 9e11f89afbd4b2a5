VERSION 5.00
Begin VB.Form Form420
   Caption = "Form420"
   Icon = "Form420.frx":0000
End
Attribute VB_Name = "Form420"
Option Explicit
Declare Function GetTick420& Lib "kernel32" ()
Global Counter420 As Long
Global Const LIMIT420 = 100 ' upper bound
Dim mCount420 As Long, mName420$
Dim mGrid420(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total198_10(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call FindNext1_34(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Address16_10(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function AddItem420_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address321_5(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call PrintLine306_27(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Print484_16(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub Address420_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub318_21(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Total194_38(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Add145_11(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Sub420_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total141_19(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call PrintLine291_6(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Load71_31(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find104_14(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call SubTotal107_30(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call PrintLine424_17(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub SubTotal420_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total39_25(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Sub132_3(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call PrintLine133_20(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Load420_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal474_23(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Total5_23(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Print272_0(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function LoadAll420_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext182_33(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Load176_34(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call SubTotal4_1(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll53_14(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Print324_32(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call PrintLine296_25(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub PrintLine420_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext432_35(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call LoadAll452_23(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call SubTotal394_31(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function Find420_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total257_23(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Address313_25(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Find321_37(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub FindNext420_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll196_3(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call SubTotal130_31(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call PrintLine381_0(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print78_38(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Load466_20(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Address398_12(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function AddItem420_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine412_17(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Total0_4(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Print299_21(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub Address420_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add477_15(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Add177_15(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call SubTotal429_32(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Sub420_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext333_26(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call LoadAll225_10(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Sub49_14(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem131_38(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Address34_28(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call LoadAll431_20(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub SubTotal420_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext390_5(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Sub248_19(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call PrintLine319_14(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Load420_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find1_21(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call FindNext188_3(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Find225_25(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function LoadAll420_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine199_14(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call PrintLine288_33(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call LoadAll15_16(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext6_29(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Total370_30(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call SubTotal293_12(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub PrintLine420_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext194_21(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Find368_26(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Add14_22(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function Find420_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print235_13(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Load220_2(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Find462_28(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub FindNext420_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print118_22(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Sub212_19(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call SubTotal151_34(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll458_29(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call PrintLine204_9(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Load60_30(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function AddItem420_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print304_4(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Print423_29(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Load344_34(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub Address420_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine120_33(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Total470_2(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Add66_6(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Sub420_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find415_39(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Print442_10(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call LoadAll206_29(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print120_32(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call FindNext260_3(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Sub277_26(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub SubTotal420_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll230_5(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call FindNext92_15(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Add260_4(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Load420_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print377_27(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Add10_2(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call SubTotal205_28(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function LoadAll420_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine393_24(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Total122_38(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Find320_14(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find421_21(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Find189_37(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Add238_38(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub PrintLine420_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find188_26(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Print433_19(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Find171_7(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function Find420_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add351_9(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call AddItem407_2(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call SubTotal325_4(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub FindNext420_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address120_38(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Load87_39(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Address135_23(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal432_29(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Find149_29(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call PrintLine229_32(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Public Function AddItem420_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine151_2(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call SubTotal222_35(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call SubTotal152_21(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Function
Sub Address420_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load468_6(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Print247_13(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call SubTotal28_1(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
Private Sub Sub420_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print116_24(i) ' calls another
    mCount420 = mCount420 + 1
    total = total + x * 2 + Counter420
    total = total + x * 3 + Counter420
    Call Load150_0(i) ' calls another
    mCount420 = mCount420 + 5
    total = total + x * 6 + Counter420
    total = total + x * 7 + Counter420
    Call Add212_16(i) ' calls another
    mCount420 = mCount420 + 9
    total = total + x * 10 + Counter420
    total = total + x * 11 + Counter420
End Sub
