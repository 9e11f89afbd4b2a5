Attribute VB_Name = "Module438"
Option Explicit
Declare Function GetTick438& Lib "kernel32" ()
Global Counter438 As Long
Global Const LIMIT438 = 100 ' upper bound
Private Sub Load438_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem169_0(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call FindNext374_9(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call SubTotal147_26(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function LoadAll438_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total104_32(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Total387_1(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Total106_18(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub Print438_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine92_1(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call SubTotal267_14(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Add372_36(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub PrintLine438_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine330_15(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call FindNext319_4(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Sub32_19(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function Find438_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add393_15(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Address375_35(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Load54_12(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub FindNext438_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext232_7(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call FindNext272_3(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call FindNext194_21(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub Add438_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find236_2(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call LoadAll463_36(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Load157_29(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function AddItem438_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem295_6(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Load29_37(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call AddItem464_5(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub Address438_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add40_20(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Total278_38(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Add91_5(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub Sub438_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add15_21(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Address314_12(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Add446_34(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function Total438_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine369_0(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call LoadAll19_36(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call PrintLine154_23(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub SubTotal438_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load132_6(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Sub48_27(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call PrintLine132_21(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub Load438_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub474_33(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call AddItem308_29(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Total132_4(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function LoadAll438_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load160_14(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call LoadAll290_17(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call SubTotal308_9(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub Print438_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print304_4(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Address159_23(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call PrintLine291_6(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub PrintLine438_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print455_21(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Total219_13(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Load131_7(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function Find438_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address361_25(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call PrintLine95_10(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call AddItem330_19(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub FindNext438_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext359_36(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Total103_9(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call FindNext310_13(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub Add438_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load426_12(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call SubTotal343_34(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Find451_39(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function AddItem438_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal478_7(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call LoadAll210_13(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call AddItem185_8(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub Address438_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address226_28(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Total282_10(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call SubTotal31_34(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub Sub438_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address30_8(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call SubTotal402_35(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call PrintLine62_7(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function Total438_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print0_20(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call PrintLine267_6(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Find449_29(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub SubTotal438_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add38_10(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call AddItem439_6(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call LoadAll32_11(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub Load438_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext405_14(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call PrintLine81_24(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call SubTotal240_5(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function LoadAll438_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine115_38(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Address474_8(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Add185_19(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub Print438_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext224_3(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Add489_3(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Print154_10(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub PrintLine438_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address217_1(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call PrintLine305_4(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Add308_16(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function Find438_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find453_25(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call SubTotal320_9(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Find66_28(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub FindNext438_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal227_6(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call AddItem247_30(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Print442_10(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub Add438_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load409_5(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Add296_28(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call PrintLine105_24(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function AddItem438_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print399_29(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Sub36_3(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Add360_12(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub Address438_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address18_8(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Find223_27(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Address167_27(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub Sub438_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine380_13(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Load221_13(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Find305_17(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function Total438_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add72_12(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call AddItem353_8(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Add5_7(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub SubTotal438_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print462_38(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call LoadAll451_12(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Total493_15(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub Load438_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll475_12(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call AddItem431_38(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call SubTotal53_0(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Public Function LoadAll438_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load136_26(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Add141_27(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Add73_35(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Function
Sub Print438_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load420_30(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Total483_37(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Print14_30(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
Private Sub PrintLine438_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address72_38(i) ' calls another
    total = total + x * 1 + Counter438
    total = total + x * 2 + Counter438
    total = total + x * 3 + Counter438
    Call Print173_27(i) ' calls another
    total = total + x * 5 + Counter438
    total = total + x * 6 + Counter438
    total = total + x * 7 + Counter438
    Call Add119_1(i) ' calls another
    total = total + x * 9 + Counter438
    total = total + x * 10 + Counter438
    total = total + x * 11 + Counter438
End Sub
