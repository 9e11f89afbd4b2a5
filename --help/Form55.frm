VERSION 5.00
Begin VB.Form Form55
   Caption = "Form55"
   Icon = "Form55.frx":0000
End
Attribute VB_Name = "Form55"
Option Explicit
Declare Function GetTick55& Lib "kernel32" ()
Global Counter55 As Long
Global Const LIMIT55 = 100 ' upper bound
Dim mCount55 As Long, mName55$
Dim mGrid55(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine28_17(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Address20_18(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call PrintLine131_22(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Print55_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address155_27(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call AddItem168_37(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Load408_18(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub PrintLine55_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal147_26(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Load336_6(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call AddItem446_11(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Find55_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print454_10(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call AddItem383_38(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call PrintLine85_20(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load272_10(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Find161_29(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call LoadAll465_10(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub Add55_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine152_37(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Sub499_20(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call LoadAll455_32(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub AddItem55_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem441_4(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Add109_23(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call LoadAll444_7(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Address55_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find275_11(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call FindNext254_9(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Sub330_33(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load234_36(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Address131_15(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call AddItem495_10(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Total55_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal375_26(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Sub162_21(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Address37_25(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function SubTotal55_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address288_38(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call SubTotal90_11(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call LoadAll471_4(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub Load55_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total360_4(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call PrintLine468_21(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Add208_20(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext493_34(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call AddItem3_10(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call LoadAll471_28(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Print55_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load167_31(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Sub348_39(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Load483_27(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub PrintLine55_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine471_18(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call FindNext27_32(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Sub316_35(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Find55_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub250_29(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Print206_30(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call FindNext402_17(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub186_33(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Print461_39(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Add370_26(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub Add55_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem184_33(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Load134_28(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Find387_31(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub AddItem55_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load61_29(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Sub87_12(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Find289_33(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Address55_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add115_17(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call FindNext190_13(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call SubTotal428_9(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll118_9(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Add190_26(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call FindNext84_11(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Total55_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load198_36(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Find281_29(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call AddItem146_35(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function SubTotal55_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find441_1(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call PrintLine244_29(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call SubTotal477_32(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub Load55_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add424_20(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Add413_31(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call PrintLine315_6(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find401_5(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Address244_10(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call FindNext455_36(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Print55_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal31_10(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Total115_21(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Total490_6(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub PrintLine55_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub345_30(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Print22_22(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call FindNext71_12(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Find55_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add174_18(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Add328_8(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Total158_38(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll129_34(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Load13_5(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Find241_21(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub Add55_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll81_34(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Address169_25(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Add281_7(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub AddItem55_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load371_7(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Find44_2(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call LoadAll16_39(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Address55_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find403_27(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Find14_20(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Address145_1(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load280_26(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Load292_26(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call SubTotal460_13(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Total55_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext178_37(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call FindNext288_11(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Address340_22(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function SubTotal55_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load48_18(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call LoadAll462_13(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Print234_38(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub Load55_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub326_1(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call FindNext232_31(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call FindNext78_5(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal474_23(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Find187_27(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call FindNext34_1(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Public Function Print55_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find429_25(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call SubTotal314_39(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call LoadAll403_24(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Function
Sub PrintLine55_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext34_37(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Add211_5(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call LoadAll369_10(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
Private Sub Find55_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load146_28(i) ' calls another
    mCount55 = mCount55 + 1
    total = total + x * 2 + Counter55
    total = total + x * 3 + Counter55
    Call Print488_36(i) ' calls another
    mCount55 = mCount55 + 5
    total = total + x * 6 + Counter55
    total = total + x * 7 + Counter55
    Call Sub108_15(i) ' calls another
    mCount55 = mCount55 + 9
    total = total + x * 10 + Counter55
    total = total + x * 11 + Counter55
End Sub
