Attribute VB_Name = "Module184"
Option Explicit
Declare Function GetTick184& Lib "kernel32" ()
Global Counter184 As Long
Global Const LIMIT184 = 100 ' upper bound
Private Sub Total184_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine177_24(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Add480_0(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Total343_33(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function SubTotal184_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub154_5(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Find410_8(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call SubTotal375_2(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Load184_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total332_8(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Find119_11(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call PrintLine143_22(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub LoadAll184_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add145_35(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Load94_20(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call FindNext469_34(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function Print184_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print254_6(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call AddItem299_38(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Add430_38(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub PrintLine184_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find128_38(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call FindNext8_27(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call FindNext148_7(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub Find184_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print481_7(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call LoadAll86_29(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Load216_6(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function FindNext184_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load316_26(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call LoadAll281_14(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call FindNext238_37(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Add184_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add119_25(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call PrintLine434_7(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Load48_30(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub AddItem184_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load376_26(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call LoadAll447_28(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Total465_19(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function Address184_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal149_0(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call SubTotal108_5(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call FindNext96_11(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Sub184_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address175_7(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Address188_30(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Find182_20(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub Total184_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine225_24(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call LoadAll204_19(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call PrintLine404_13(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function SubTotal184_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem196_9(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Print405_23(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call PrintLine286_23(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Load184_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find458_32(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call AddItem429_28(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Add55_5(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub LoadAll184_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem481_36(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Total222_34(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Sub388_11(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function Print184_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal4_1(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Load393_21(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call PrintLine30_27(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub PrintLine184_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext71_12(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Load77_25(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call SubTotal185_24(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub Find184_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub419_28(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call SubTotal293_12(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Find314_32(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function FindNext184_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find105_25(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call LoadAll476_23(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Print281_3(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Add184_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem251_26(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call FindNext155_0(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Sub217_14(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub AddItem184_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem413_8(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Total403_21(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Address127_19(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function Address184_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print489_23(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Address405_5(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call AddItem468_1(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Sub184_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext339_8(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call LoadAll290_29(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call PrintLine364_29(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub Total184_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub155_28(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call SubTotal126_23(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Sub431_28(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function SubTotal184_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total162_34(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call PrintLine98_7(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Find232_30(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Load184_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine427_14(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Find10_0(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call PrintLine52_17(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub LoadAll184_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total464_20(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Address180_38(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Load354_0(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function Print184_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine206_7(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Load498_12(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Address336_2(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub PrintLine184_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll88_27(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call PrintLine192_33(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Add390_18(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub Find184_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll140_11(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call FindNext106_13(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Address378_8(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function FindNext184_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem125_8(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call PrintLine59_22(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Load12_18(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Add184_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find272_26(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Print425_27(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Find263_23(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub AddItem184_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext274_37(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Sub312_3(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Add341_31(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function Address184_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total282_34(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call SubTotal148_13(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Add483_21(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Sub184_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add348_24(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Sub32_31(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Address342_20(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub Total184_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load252_6(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call PrintLine248_13(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call Total7_9(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Public Function SubTotal184_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem340_33(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Address6_8(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call SubTotal464_21(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Function
Sub Load184_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine182_7(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call Address206_0(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call FindNext348_11(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
Private Sub LoadAll184_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load71_31(i) ' calls another
    total = total + x * 1 + Counter184
    total = total + x * 2 + Counter184
    total = total + x * 3 + Counter184
    Call AddItem118_3(i) ' calls another
    total = total + x * 5 + Counter184
    total = total + x * 6 + Counter184
    total = total + x * 7 + Counter184
    Call FindNext148_31(i) ' calls another
    total = total + x * 9 + Counter184
    total = total + x * 10 + Counter184
    total = total + x * 11 + Counter184
End Sub
