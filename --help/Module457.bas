Attribute VB_Name = "Module457"
Option Explicit
Declare Function GetTick457& Lib "kernel32" ()
Global Counter457 As Long
Global Const LIMIT457 = 100 ' upper bound
Private Sub AddItem457_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print491_33(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call FindNext468_11(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Load68_10(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function Address457_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem363_22(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Total60_4(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Print27_29(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Sub457_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll187_24(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call AddItem185_20(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Add90_6(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub Total457_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address143_3(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call FindNext117_2(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Total274_6(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function SubTotal457_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem454_3(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Add106_26(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Load228_6(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Load457_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address147_11(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Print121_7(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Find465_37(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub LoadAll457_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find177_1(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Address490_16(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call SubTotal456_17(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function Print457_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find457_9(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Sub410_1(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Address247_31(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub PrintLine457_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print22_10(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Total268_12(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Sub391_20(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub Find457_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total432_28(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Add488_28(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Add466_2(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function FindNext457_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext325_10(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Sub469_14(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Add73_11(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Add457_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total208_12(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call PrintLine393_36(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Total200_8(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub AddItem457_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add263_1(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Print296_0(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call SubTotal114_11(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function Address457_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub295_32(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call SubTotal427_10(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Total42_34(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Sub457_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add199_5(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Add180_0(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call PrintLine126_39(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub Total457_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine80_25(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Print279_29(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call FindNext120_11(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function SubTotal457_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print372_32(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call SubTotal157_16(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call LoadAll481_30(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Load457_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext14_21(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Print5_39(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call FindNext60_11(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub LoadAll457_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub142_5(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call LoadAll92_11(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Find308_14(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function Print457_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address4_10(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Address229_13(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Address200_6(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub PrintLine457_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem145_12(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Print407_33(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call AddItem158_23(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub Find457_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address374_12(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call PrintLine275_34(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Print236_0(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function FindNext457_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load498_24(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call LoadAll135_16(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Sub67_20(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Add457_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total24_28(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Load494_16(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Add12_12(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub AddItem457_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub302_25(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Address35_39(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call PrintLine409_8(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function Address457_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add350_22(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call LoadAll46_9(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call SubTotal20_21(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Sub457_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find304_6(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Add285_15(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Address372_14(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub Total457_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find73_21(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Add258_18(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call FindNext419_0(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function SubTotal457_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine495_18(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Address235_19(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Address283_7(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Load457_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext323_0(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call AddItem55_30(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Address446_24(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub LoadAll457_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem254_35(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Print331_25(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call LoadAll94_21(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function Print457_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem382_15(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Add57_15(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Print273_35(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub PrintLine457_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub290_37(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Load209_1(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call SubTotal258_23(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub Find457_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find257_17(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Find415_3(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call FindNext261_26(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function FindNext457_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address128_18(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Add111_21(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Address447_23(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Add457_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem178_15(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call LoadAll453_34(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Load228_6(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub AddItem457_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal122_3(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call PrintLine292_29(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Total468_16(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Public Function Address457_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print391_1(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Find195_31(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call PrintLine448_29(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Function
Sub Sub457_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem206_11(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Total30_34(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call SubTotal82_19(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
Private Sub Total457_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll14_29(i) ' calls another
    total = total + x * 1 + Counter457
    total = total + x * 2 + Counter457
    total = total + x * 3 + Counter457
    Call Load171_15(i) ' calls another
    total = total + x * 5 + Counter457
    total = total + x * 6 + Counter457
    total = total + x * 7 + Counter457
    Call Add165_27(i) ' calls another
    total = total + x * 9 + Counter457
    total = total + x * 10 + Counter457
    total = total + x * 11 + Counter457
End Sub
