VERSION 5.00
Begin VB.Form Form470
   Caption = "Form470"
   Icon = "Form470.frx":0000
End
Attribute VB_Name = "Form470"
Option Explicit
Declare Function GetTick470& Lib "kernel32" ()
Global Counter470 As Long
Global Const LIMIT470 = 100 ' upper bound
Dim mCount470 As Long, mName470$
Dim mGrid470(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add471_21(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Sub470_25(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Total54_22(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Sub470_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub321_18(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call SubTotal448_25(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call SubTotal40_37(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub Total470_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine1_8(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call AddItem136_33(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call SubTotal8_33(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub SubTotal470_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem72_25(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Find217_9(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Add390_6(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine165_36(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Add349_35(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Sub49_38(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub LoadAll470_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal313_4(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Print116_12(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Load365_25(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub Print470_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address445_13(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call AddItem5_32(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Total434_14(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function PrintLine470_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal350_27(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Total396_28(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call AddItem406_3(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address349_13(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Sub82_29(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Total325_3(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub FindNext470_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print117_35(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call AddItem499_18(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call SubTotal142_19(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Add470_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal209_36(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call AddItem155_14(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call LoadAll168_19(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub AddItem470_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub114_33(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Total326_2(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call PrintLine361_8(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal362_39(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Total432_4(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Find207_31(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Sub470_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine44_37(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call AddItem490_3(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Add278_10(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub Total470_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add12_36(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call FindNext457_22(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call FindNext422_21(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub SubTotal470_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print445_31(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call PrintLine474_15(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Print51_17(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load143_19(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call FindNext129_2(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Find300_10(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub LoadAll470_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal213_32(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Find256_30(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call PrintLine250_35(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub Print470_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal374_15(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Total497_23(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Find89_5(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function PrintLine470_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load322_8(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Add198_30(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Print444_32(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total147_1(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Sub147_36(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Print185_39(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub FindNext470_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub467_4(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call AddItem183_34(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call SubTotal222_11(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Add470_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll355_12(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Sub7_20(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Find10_36(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub AddItem470_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total396_16(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Print166_34(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Load234_0(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total194_2(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Total113_11(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Find484_6(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Sub470_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address13_13(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Total250_6(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call SubTotal292_1(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub Total470_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print243_29(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Total218_38(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call SubTotal143_30(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub SubTotal470_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find301_21(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Load257_37(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call AddItem130_27(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext218_33(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Print307_25(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call FindNext394_25(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub LoadAll470_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address361_13(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Add212_16(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Load464_10(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub Print470_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add125_19(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Find224_26(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call SubTotal251_30(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function PrintLine470_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine188_1(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call AddItem121_36(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call SubTotal306_23(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total243_37(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call FindNext82_25(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Address119_39(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub FindNext470_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem223_6(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Sub226_17(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Sub326_1(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Add470_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext280_31(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Address376_34(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Total321_19(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub AddItem470_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll403_24(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Total2_26(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call LoadAll87_28(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address28_34(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call PrintLine355_2(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Total71_29(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Public Function Sub470_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address23_15(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call AddItem338_23(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call SubTotal180_17(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Function
Sub Total470_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address13_1(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call PrintLine368_13(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Total409_15(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
Private Sub SubTotal470_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal302_27(i) ' calls another
    mCount470 = mCount470 + 1
    total = total + x * 2 + Counter470
    total = total + x * 3 + Counter470
    Call Load273_9(i) ' calls another
    mCount470 = mCount470 + 5
    total = total + x * 6 + Counter470
    total = total + x * 7 + Counter470
    Call Sub11_16(i) ' calls another
    mCount470 = mCount470 + 9
    total = total + x * 10 + Counter470
    total = total + x * 11 + Counter470
End Sub
