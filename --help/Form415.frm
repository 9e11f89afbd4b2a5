VERSION 5.00
Begin VB.Form Form415
   Caption = "Form415"
   Icon = "Form415.frx":0000
End
Attribute VB_Name = "Form415"
Option Explicit
Declare Function GetTick415& Lib "kernel32" ()
Global Counter415 As Long
Global Const LIMIT415 = 100 ' upper bound
Dim mCount415 As Long, mName415$
Dim mGrid415(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find138_4(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Print65_15(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Find406_36(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Print415_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find205_33(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call AddItem84_1(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Sub425_34(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub PrintLine415_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext253_34(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Total232_36(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call PrintLine307_2(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Find415_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find475_15(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Address390_8(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call AddItem463_18(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load365_37(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Print388_16(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call SubTotal261_8(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub Add415_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal415_10(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call SubTotal53_0(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call AddItem315_22(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub AddItem415_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine425_4(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Sub277_2(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Find457_21(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Address415_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext20_27(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call SubTotal402_11(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Print209_39(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub459_12(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call SubTotal390_35(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Sub182_37(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Total415_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll322_33(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Load400_38(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call LoadAll281_38(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function SubTotal415_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine362_7(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Total461_23(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Load107_7(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub Load415_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext455_24(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call AddItem76_21(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call SubTotal17_36(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal220_25(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call LoadAll398_29(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call FindNext250_1(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Print415_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine19_2(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Total49_15(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add35_1(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub PrintLine415_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add309_39(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Load109_29(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add323_25(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Find415_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total388_12(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Address184_10(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Load426_12(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine98_31(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call PrintLine340_5(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add294_6(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub Add415_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add280_8(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Load1_29(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call LoadAll192_19(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub AddItem415_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total303_25(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call PrintLine380_25(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call SubTotal249_8(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Address415_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address22_4(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Address187_19(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add302_34(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load367_11(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Sub78_33(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call LoadAll459_4(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Total415_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load301_5(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Sub168_27(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Find255_7(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function SubTotal415_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext497_30(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Load210_24(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add106_26(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub Load415_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll240_7(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call PrintLine424_5(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Print329_15(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address428_6(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Address305_33(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Total291_37(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Print415_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total265_3(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Find167_11(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call LoadAll153_10(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub PrintLine415_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub166_5(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call LoadAll258_1(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add48_36(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Find415_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal430_19(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Total343_33(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Total146_14(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine261_36(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call AddItem54_19(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add299_13(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub Add415_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load247_35(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call PrintLine294_27(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call AddItem5_32(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub AddItem415_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total195_25(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call AddItem124_33(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Load320_34(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Address415_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add60_12(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call PrintLine81_24(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Load117_33(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext441_38(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Print150_14(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Load197_25(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Total415_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal469_28(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call LoadAll382_21(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add231_9(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function SubTotal415_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine248_37(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Load36_6(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Address326_0(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub Load415_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext296_15(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call PrintLine196_29(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call AddItem101_20(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll486_25(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call SubTotal284_21(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Load403_35(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Public Function Print415_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll409_30(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Load308_10(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Total386_2(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Function
Sub PrintLine415_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll3_16(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call FindNext97_22(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add320_16(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
Private Sub Find415_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load340_26(i) ' calls another
    mCount415 = mCount415 + 1
    total = total + x * 2 + Counter415
    total = total + x * 3 + Counter415
    Call Load95_7(i) ' calls another
    mCount415 = mCount415 + 5
    total = total + x * 6 + Counter415
    total = total + x * 7 + Counter415
    Call Add395_37(i) ' calls another
    mCount415 = mCount415 + 9
    total = total + x * 10 + Counter415
    total = total + x * 11 + Counter415
End Sub
