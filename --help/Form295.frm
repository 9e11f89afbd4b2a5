VERSION 5.00
Begin VB.Form Form295
   Caption = "Form295"
   Icon = "Form295.frx":0000
End
Attribute VB_Name = "Form295"
Option Explicit
Declare Function GetTick295& Lib "kernel32" ()
Global Counter295 As Long
Global Const LIMIT295 = 100 ' upper bound
Dim mCount295 As Long, mName295$
Dim mGrid295(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address2_24(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call SubTotal470_39(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call PrintLine118_23(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Print295_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem40_9(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Print304_16(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call LoadAll359_20(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub PrintLine295_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal15_14(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call AddItem113_20(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Print464_24(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Find295_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load153_9(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call SubTotal0_17(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call SubTotal173_0(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total305_11(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call LoadAll234_25(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Load231_15(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub Add295_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print99_17(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Find213_25(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call AddItem337_36(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub AddItem295_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine161_16(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call AddItem402_31(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call FindNext119_36(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Address295_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub136_35(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call AddItem125_20(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Sub36_39(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load426_24(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Load403_11(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call PrintLine53_16(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Total295_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load138_24(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Total103_21(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Total75_37(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function SubTotal295_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub241_2(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Find143_11(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call SubTotal385_28(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub Load295_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find104_14(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call AddItem118_3(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call LoadAll123_28(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total275_17(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call SubTotal374_39(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call PrintLine415_2(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Print295_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub235_32(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Print389_15(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call SubTotal101_24(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub PrintLine295_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal498_11(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Sub435_0(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call FindNext35_36(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Find295_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll155_8(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Total338_2(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Sub376_11(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext493_22(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call FindNext329_6(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Load419_7(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub Add295_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add345_39(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Print49_31(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call SubTotal499_10(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub AddItem295_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add349_35(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Print102_26(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Load406_32(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Address295_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem71_14(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Sub228_3(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call AddItem2_11(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal229_4(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Load211_35(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call LoadAll450_25(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Total295_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load294_36(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call LoadAll103_0(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Print450_2(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function SubTotal295_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add480_24(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Load452_22(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Total374_26(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub Load295_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll339_4(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Sub444_15(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call LoadAll223_0(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load110_4(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Address229_1(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Address289_1(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Print295_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext472_31(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Address246_32(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Find439_3(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub PrintLine295_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal158_27(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Print485_15(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Print221_3(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Find295_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add136_20(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Print484_16(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call SubTotal23_30(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal426_11(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call FindNext187_4(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call LoadAll287_8(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub Add295_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll161_14(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Add263_25(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Add493_35(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub AddItem295_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub61_38(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Print376_16(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call SubTotal279_14(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Address295_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext133_10(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Add13_35(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call FindNext153_38(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub72_3(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call LoadAll238_21(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Address21_29(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Total295_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext448_7(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call PrintLine155_22(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Sub315_12(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function SubTotal295_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem141_16(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Address178_4(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Address110_12(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub Load295_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print93_35(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Find480_22(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Address398_0(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address456_2(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Add189_3(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Address73_37(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Public Function Print295_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext123_20(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call Print44_36(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Sub412_23(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Function
Sub PrintLine295_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print294_38(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call AddItem328_9(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call Print211_1(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
Private Sub Find295_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add245_31(i) ' calls another
    mCount295 = mCount295 + 1
    total = total + x * 2 + Counter295
    total = total + x * 3 + Counter295
    Call SubTotal338_39(i) ' calls another
    mCount295 = mCount295 + 5
    total = total + x * 6 + Counter295
    total = total + x * 7 + Counter295
    Call AddItem364_33(i) ' calls another
    mCount295 = mCount295 + 9
    total = total + x * 10 + Counter295
    total = total + x * 11 + Counter295
End Sub
