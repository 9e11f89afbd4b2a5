VERSION 5.00
Begin VB.Form Form25
   Caption = "Form25"
   Icon = "Form25.frx":0000
End
Attribute VB_Name = "Form25"
Option Explicit
Declare Function GetTick25& Lib "kernel32" ()
Global Counter25 As Long
Global Const LIMIT25 = 100 ' upper bound
Dim mCount25 As Long, mName25$
Dim mGrid25(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll376_39(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Load331_11(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Print223_13(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Address25_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll297_34(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Print200_0(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call SubTotal391_22(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Sub25_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll113_14(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call FindNext154_13(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Load408_30(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Total25_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total202_30(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call LoadAll30_25(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Sub463_32(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine58_23(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Load165_9(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call PrintLine254_19(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Load25_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll162_1(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Total273_7(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call LoadAll332_23(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub LoadAll25_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub424_35(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Find21_1(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call FindNext484_7(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Print25_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print414_26(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Load404_10(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call PrintLine390_15(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add91_17(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call SubTotal51_14(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call PrintLine142_35(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Find25_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find302_32(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Add161_31(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call PrintLine328_29(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function FindNext25_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub410_13(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Total153_19(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Address9_29(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Add25_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print301_7(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call AddItem353_8(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call LoadAll134_29(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext231_8(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Load168_6(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Total341_23(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Address25_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print419_21(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call LoadAll381_34(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Find351_7(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Sub25_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add488_4(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Total468_16(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Sub36_3(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Total25_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add98_22(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Load84_18(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Find296_26(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll144_31(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Sub271_8(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Add39_9(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Load25_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add412_8(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Add312_12(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Load314_28(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub LoadAll25_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find273_1(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Load5_25(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Total182_14(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Print25_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine63_6(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Sub170_37(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Print75_17(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print345_35(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Find344_14(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call AddItem29_32(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Find25_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal414_35(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Print296_24(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Address373_1(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function FindNext25_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find171_31(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call FindNext457_22(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call PrintLine130_11(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Add25_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal451_34(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call LoadAll109_30(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call FindNext353_30(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub60_3(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call SubTotal209_0(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Add379_29(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Address25_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total359_17(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call FindNext311_0(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Load256_26(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Sub25_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find263_11(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Load151_23(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call SubTotal226_19(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Total25_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find325_21(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Add291_21(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call LoadAll495_4(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print127_25(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call FindNext294_5(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call LoadAll153_10(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Load25_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine356_13(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Total76_36(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Sub386_13(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub LoadAll25_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address482_0(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call AddItem119_26(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Find400_30(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Print25_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext467_36(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Sub430_17(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Print53_27(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub115_32(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Load123_39(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call AddItem122_35(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Find25_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine178_11(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Find140_14(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call LoadAll347_20(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function FindNext25_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load338_16(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call LoadAll83_20(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Load119_7(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Add25_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal252_5(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call AddItem45_28(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Total126_10(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total96_16(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Total328_0(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Sub3_12(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Public Function Address25_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext166_1(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call LoadAll221_14(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call SubTotal468_17(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Function
Sub Sub25_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub483_24(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Load32_10(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Print463_37(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
Private Sub Total25_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find243_7(i) ' calls another
    mCount25 = mCount25 + 1
    total = total + x * 2 + Counter25
    total = total + x * 3 + Counter25
    Call Find281_29(i) ' calls another
    mCount25 = mCount25 + 5
    total = total + x * 6 + Counter25
    total = total + x * 7 + Counter25
    Call Load199_35(i) ' calls another
    mCount25 = mCount25 + 9
    total = total + x * 10 + Counter25
    total = total + x * 11 + Counter25
End Sub
