VERSION 5.00
Begin VB.Form Form225
   Caption = "Form225"
   Icon = "Form225.frx":0000
End
Attribute VB_Name = "Form225"
Option Explicit
Declare Function GetTick225& Lib "kernel32" ()
Global Counter225 As Long
Global Const LIMIT225 = 100 ' upper bound
Dim mCount225 As Long, mName225$
Dim mGrid225(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add249_39(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call PrintLine146_31(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Address200_6(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Find225_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address201_29(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Find256_6(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Sub419_4(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub FindNext225_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total124_24(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call PrintLine213_0(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Sub105_6(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Add225_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address17_9(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call LoadAll493_30(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Add164_4(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal288_17(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Total346_6(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Print103_13(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub Address225_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print211_13(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Sub177_18(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Address277_13(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Sub225_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find385_21(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Sub478_29(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Find370_0(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Total225_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load330_24(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Print49_31(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Total131_29(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll407_8(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call SubTotal353_0(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Total55_33(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Load225_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll292_39(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Print28_28(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Address366_20(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function LoadAll225_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load136_14(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Load471_3(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Load42_12(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub Print225_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total224_8(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call PrintLine32_13(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Load152_34(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print110_6(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Find47_11(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Find283_27(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Find225_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load119_19(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Sub287_16(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call LoadAll84_7(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub FindNext225_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add275_37(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Add229_11(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Add406_26(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Add225_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add378_30(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Load317_37(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call SubTotal69_20(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find497_29(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call FindNext188_15(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Total98_38(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub Address225_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll319_0(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Sub487_8(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call FindNext1_10(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Sub225_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal345_20(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Print463_37(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call PrintLine193_8(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Total225_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print293_3(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call FindNext67_16(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Sub272_7(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total340_24(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call LoadAll498_25(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Sub58_17(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Load225_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print17_15(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Total117_31(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call FindNext244_19(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function LoadAll225_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem480_1(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Print409_31(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Add158_10(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub Print225_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub377_22(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Sub476_7(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Find418_12(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem66_7(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Add398_34(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Find466_36(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Find225_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total214_6(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call SubTotal226_7(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call FindNext48_35(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub FindNext225_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem110_11(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Add246_6(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Print297_11(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Add225_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub475_8(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call AddItem434_35(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Print455_9(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address220_22(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Print461_15(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Find465_13(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub Address225_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub315_0(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call AddItem471_10(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call SubTotal196_13(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Sub225_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub9_18(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Find4_30(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call FindNext179_0(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Total225_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find368_38(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Add108_0(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Add309_39(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll173_14(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Print210_14(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Print160_16(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Load225_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem333_16(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call LoadAll164_35(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call SubTotal79_22(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function LoadAll225_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll240_19(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Total392_8(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call AddItem68_29(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub Print225_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add422_22(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call AddItem339_34(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call AddItem459_22(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address365_9(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call PrintLine361_20(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Print242_30(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Public Function Find225_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem499_18(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call AddItem469_36(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call AddItem464_5(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Function
Sub FindNext225_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext290_33(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call Total150_34(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Add221_7(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
Private Sub Add225_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add200_16(i) ' calls another
    mCount225 = mCount225 + 1
    total = total + x * 2 + Counter225
    total = total + x * 3 + Counter225
    Call FindNext126_29(i) ' calls another
    mCount225 = mCount225 + 5
    total = total + x * 6 + Counter225
    total = total + x * 7 + Counter225
    Call Print161_15(i) ' calls another
    mCount225 = mCount225 + 9
    total = total + x * 10 + Counter225
    total = total + x * 11 + Counter225
End Sub
