VERSION 5.00
Begin VB.Form Form180
   Caption = "Form180"
   Icon = "Form180.frx":0000
End
Attribute VB_Name = "Form180"
Option Explicit
Declare Function GetTick180& Lib "kernel32" ()
Global Counter180 As Long
Global Const LIMIT180 = 100 ' upper bound
Dim mCount180 As Long, mName180$
Dim mGrid180(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal395_6(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Add156_0(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Total79_33(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function AddItem180_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print272_36(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call FindNext499_16(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call LoadAll141_34(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub Address180_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll382_33(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Address406_16(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call AddItem18_7(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Sub180_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total276_4(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Total230_38(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Address132_38(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add71_1(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Sub250_17(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call LoadAll5_26(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub SubTotal180_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address331_31(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Add237_15(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Load425_13(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Load180_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load90_0(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Load136_2(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call PrintLine353_4(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function LoadAll180_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll262_33(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Sub384_3(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Print35_9(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find6_16(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call FindNext132_23(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Add497_7(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub PrintLine180_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext491_24(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Add311_37(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Load461_13(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function Find180_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address333_29(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call LoadAll203_20(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call SubTotal116_9(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub FindNext180_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem413_8(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call LoadAll344_23(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call SubTotal192_5(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine488_37(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Address396_2(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Find316_18(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function AddItem180_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load450_24(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Print219_5(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Sub74_37(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub Address180_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address324_2(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Sub213_18(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Load56_22(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Sub180_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext453_26(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Total288_28(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Sub206_25(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal123_26(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call PrintLine115_2(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Add191_1(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub SubTotal180_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load312_18(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Total199_21(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Address204_26(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Load180_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext299_12(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Add173_19(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Load193_5(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function LoadAll180_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll244_39(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call PrintLine68_25(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call LoadAll66_13(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address265_37(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Find143_11(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call SubTotal413_24(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub PrintLine180_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll175_24(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Find80_26(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call FindNext94_25(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function Find180_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine246_15(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Address290_36(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Print178_10(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub FindNext180_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll481_18(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Sub0_39(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Total27_1(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal346_19(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Load303_3(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Add312_12(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function AddItem180_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load437_37(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call FindNext15_8(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Load495_15(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub Address180_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find335_23(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call LoadAll431_20(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Address353_9(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Sub180_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine114_15(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Total102_10(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call PrintLine416_37(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find328_30(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call LoadAll471_4(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Add190_14(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub SubTotal180_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address380_6(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Add436_20(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call PrintLine63_30(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Load180_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load33_21(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Load147_15(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Address89_9(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function LoadAll180_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll138_13(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call FindNext419_36(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call AddItem103_6(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load278_4(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Find164_26(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call AddItem284_17(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub PrintLine180_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total62_38(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Find424_18(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Load21_9(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function Find180_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext20_39(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Address215_27(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call PrintLine482_7(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub FindNext180_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find133_33(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Address493_13(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call PrintLine154_35(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find234_28(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call PrintLine441_36(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Address223_31(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Public Function AddItem180_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address372_2(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call LoadAll125_26(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call Total89_11(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Function
Sub Address180_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal228_5(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call FindNext264_11(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call SubTotal325_28(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
Private Sub Sub180_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total169_15(i) ' calls another
    mCount180 = mCount180 + 1
    total = total + x * 2 + Counter180
    total = total + x * 3 + Counter180
    Call Total445_39(i) ' calls another
    mCount180 = mCount180 + 5
    total = total + x * 6 + Counter180
    total = total + x * 7 + Counter180
    Call AddItem344_5(i) ' calls another
    mCount180 = mCount180 + 9
    total = total + x * 10 + Counter180
    total = total + x * 11 + Counter180
End Sub
