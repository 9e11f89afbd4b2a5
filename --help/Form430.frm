VERSION 5.00
Begin VB.Form Form430
   Caption = "Form430"
   Icon = "Form430.frx":0000
End
Attribute VB_Name = "Form430"
Option Explicit
Declare Function GetTick430& Lib "kernel32" ()
Global Counter430 As Long
Global Const LIMIT430 = 100 ' upper bound
Dim mCount430 As Long, mName430$
Dim mGrid430(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll382_21(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Print283_1(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Load88_38(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function FindNext430_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub277_38(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call AddItem461_32(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Sub218_1(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Add430_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal372_17(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Total148_12(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call FindNext175_16(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub AddItem430_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext424_7(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call AddItem421_12(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call SubTotal464_21(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load327_27(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Add420_36(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Total83_17(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Sub430_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub165_30(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call LoadAll349_18(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Address249_29(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub Total430_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal116_21(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Sub142_17(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call LoadAll257_14(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function SubTotal430_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load308_22(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call FindNext257_6(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call PrintLine102_3(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print451_13(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call AddItem139_6(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Add121_11(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub LoadAll430_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address242_24(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call PrintLine470_19(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Print128_0(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function Print430_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find256_18(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call LoadAll33_10(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Print98_30(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub PrintLine430_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total340_12(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call PrintLine441_36(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Sub325_38(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem1_12(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Print117_11(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call FindNext143_36(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function FindNext430_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub408_27(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Load2_28(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Total148_0(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Add430_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load140_34(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call LoadAll430_33(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call PrintLine210_39(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub AddItem430_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal101_0(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Load305_25(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Total275_17(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load173_1(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Print50_6(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Add289_23(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Sub430_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total345_19(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call FindNext281_6(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Find193_9(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub Total430_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext10_25(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Print305_39(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Find392_14(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function SubTotal430_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem484_21(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call AddItem48_25(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Address201_17(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print431_21(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Print294_14(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Load270_12(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub LoadAll430_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine487_38(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call AddItem122_11(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call AddItem110_11(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function Print430_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print263_9(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call FindNext385_34(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call PrintLine108_21(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub PrintLine430_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub351_36(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Load343_11(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call SubTotal183_38(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load415_11(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call PrintLine394_35(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Load339_3(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function FindNext430_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add236_16(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Load340_26(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Find405_13(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Add430_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext45_14(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Load132_30(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call LoadAll450_13(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub AddItem430_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext278_9(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Add110_10(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Add317_7(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal269_36(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Sub291_24(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Address311_27(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Sub430_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print89_3(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Total121_3(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call FindNext329_30(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub Total430_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine285_0(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Total463_9(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Add481_11(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function SubTotal430_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal157_28(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Add228_12(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Load297_9(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print328_4(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Find247_27(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call AddItem289_36(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub LoadAll430_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print486_2(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call SubTotal63_26(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Sub374_1(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function Print430_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll10_33(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Print139_25(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call SubTotal65_0(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub PrintLine430_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal275_18(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call FindNext211_4(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call PrintLine270_15(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print298_34(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call SubTotal472_25(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Address174_32(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Public Function FindNext430_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal374_39(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Address272_18(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Total344_20(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Function
Sub Add430_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address137_9(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call PrintLine79_26(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call FindNext452_27(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
Private Sub AddItem430_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print330_14(i) ' calls another
    mCount430 = mCount430 + 1
    total = total + x * 2 + Counter430
    total = total + x * 3 + Counter430
    Call Sub495_12(i) ' calls another
    mCount430 = mCount430 + 5
    total = total + x * 6 + Counter430
    total = total + x * 7 + Counter430
    Call Sub313_2(i) ' calls another
    mCount430 = mCount430 + 9
    total = total + x * 10 + Counter430
    total = total + x * 11 + Counter430
End Sub
