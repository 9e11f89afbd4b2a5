Attribute VB_Name = "Module452"
Option Explicit
Declare Function GetTick452& Lib "kernel32" ()
Global Counter452 As Long
Global Const LIMIT452 = 100 ' upper bound
Private Sub Print452_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll264_7(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Address47_39(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Find321_1(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function PrintLine452_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem327_22(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Load101_37(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Add417_3(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub Find452_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub327_24(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Print469_19(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call AddItem184_21(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub FindNext452_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load421_29(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Total423_1(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call SubTotal310_19(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function Add452_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print433_31(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Address491_39(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call PrintLine78_27(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub AddItem452_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load260_22(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Address373_25(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call AddItem257_32(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub Address452_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add270_30(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Load209_25(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call LoadAll368_23(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function Sub452_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll357_10(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Sub60_15(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Load352_38(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub Total452_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load424_26(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Find497_17(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Sub211_32(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub SubTotal452_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total141_19(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Total165_19(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call LoadAll425_2(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function Load452_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total78_22(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Add90_18(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Total433_3(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub LoadAll452_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address494_36(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call SubTotal475_22(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Sub247_32(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub Print452_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address470_0(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Add325_23(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Print427_13(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function PrintLine452_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print72_20(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Print125_15(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Total118_18(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub Find452_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine60_21(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call FindNext352_7(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call FindNext385_22(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub FindNext452_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll416_35(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call FindNext432_11(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Add16_32(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function Add452_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find269_5(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Print463_37(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call AddItem255_10(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub AddItem452_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total155_5(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Print366_14(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Load442_32(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub Address452_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub177_30(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call SubTotal478_7(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Address99_11(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function Sub452_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load420_6(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Find286_0(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call FindNext278_33(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub Total452_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load476_34(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Print340_28(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Print87_17(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub SubTotal452_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext293_30(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Total107_29(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Sub384_3(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function Load452_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address312_2(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call FindNext52_7(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call LoadAll222_25(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub LoadAll452_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total369_19(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call LoadAll314_5(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Load205_29(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub Print452_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll468_19(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Add395_13(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Find68_38(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function PrintLine452_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find399_19(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call PrintLine172_5(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Find440_26(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub Find452_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load302_4(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call LoadAll99_28(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Load257_13(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub FindNext452_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll115_12(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Load200_22(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Address42_32(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function Add452_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total385_3(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call FindNext262_25(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Find284_26(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub AddItem452_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add30_30(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Load419_31(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Print146_30(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub Address452_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext132_23(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Add173_31(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Sub243_24(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function Sub452_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total3_1(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Find95_23(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Address13_1(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub Total452_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load359_19(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call LoadAll208_39(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call PrintLine324_33(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub SubTotal452_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal33_20(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Add467_13(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call FindNext396_35(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function Load452_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext330_5(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Sub358_17(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call SubTotal149_0(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub LoadAll452_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal354_23(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call PrintLine225_0(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Address400_10(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub Print452_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll127_12(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Add45_15(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Total210_34(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Public Function PrintLine452_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total193_27(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call Add383_37(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call LoadAll275_32(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Function
Sub Find452_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add422_34(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call PrintLine374_31(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call AddItem360_1(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
Private Sub FindNext452_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add259_29(i) ' calls another
    total = total + x * 1 + Counter452
    total = total + x * 2 + Counter452
    total = total + x * 3 + Counter452
    Call PrintLine92_1(i) ' calls another
    total = total + x * 5 + Counter452
    total = total + x * 6 + Counter452
    total = total + x * 7 + Counter452
    Call Load73_5(i) ' calls another
    total = total + x * 9 + Counter452
    total = total + x * 10 + Counter452
    total = total + x * 11 + Counter452
End Sub
