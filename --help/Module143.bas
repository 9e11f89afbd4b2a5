Attribute VB_Name = "Module143"
Option Explicit
Declare Function GetTick143& Lib "kernel32" ()
Global Counter143 As Long
Global Const LIMIT143 = 100 ' upper bound
Private Sub FindNext143_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext250_37(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Add22_14(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call PrintLine487_26(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Add143_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find266_8(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call LoadAll407_20(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Find420_22(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub AddItem143_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address477_17(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Total135_25(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Sub357_18(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub Address143_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub17_10(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Find107_23(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Sub238_17(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Sub143_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll409_18(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Sub474_9(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call PrintLine109_20(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub Total143_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print170_6(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call LoadAll140_23(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Address26_24(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub SubTotal143_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address335_3(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Print219_29(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Address323_3(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Load143_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find494_20(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call FindNext15_20(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Total85_27(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub LoadAll143_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem419_14(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call PrintLine337_20(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call SubTotal368_33(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub Print143_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address421_37(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call SubTotal157_28(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Print98_6(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function PrintLine143_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load315_27(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call PrintLine241_8(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Address468_26(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub Find143_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load237_9(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Address294_8(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call FindNext476_15(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub FindNext143_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll445_18(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call LoadAll48_7(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Find471_19(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Add143_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext421_34(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Sub291_12(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call LoadAll494_29(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub AddItem143_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print365_27(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Load174_36(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Load147_3(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub Address143_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total309_7(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Print334_22(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Sub224_31(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Sub143_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub473_22(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Add450_6(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call AddItem103_30(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub Total143_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add23_37(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call FindNext407_12(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Total170_2(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub SubTotal143_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total87_37(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Add222_6(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Address208_10(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Load143_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll151_36(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call FindNext430_37(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Address123_23(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub LoadAll143_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal145_28(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call FindNext27_32(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call SubTotal340_25(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub Print143_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load257_25(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Sub259_32(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Print154_34(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function PrintLine143_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub406_17(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call FindNext209_30(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Sub235_20(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub Find143_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print427_1(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call FindNext365_30(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Sub462_9(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub FindNext143_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add357_39(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Load376_2(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call SubTotal214_7(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Add143_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll342_37(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Sub14_1(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call LoadAll195_28(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub AddItem143_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print385_7(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call LoadAll150_13(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call PrintLine9_0(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub Address143_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal140_21(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call LoadAll373_18(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Address202_28(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Sub143_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal334_31(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Total88_24(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call FindNext456_35(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub Total143_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal438_23(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call LoadAll478_33(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Sub269_10(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub SubTotal143_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print346_22(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call PrintLine286_35(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call LoadAll219_28(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Load143_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext484_7(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call LoadAll278_29(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Print297_35(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub LoadAll143_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find116_2(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Print84_32(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Address16_10(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub Print143_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext152_27(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Sub339_12(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Print491_21(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function PrintLine143_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll271_0(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Find270_16(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call FindNext434_21(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub Find143_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext364_19(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Print396_20(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Load385_5(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub FindNext143_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal309_20(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Print90_26(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call PrintLine15_18(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Public Function Add143_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext394_1(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call Total499_21(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Print149_39(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Function
Sub AddItem143_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load179_7(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call LoadAll131_8(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call PrintLine32_13(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
Private Sub Address143_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address47_27(i) ' calls another
    total = total + x * 1 + Counter143
    total = total + x * 2 + Counter143
    total = total + x * 3 + Counter143
    Call PrintLine87_30(i) ' calls another
    total = total + x * 5 + Counter143
    total = total + x * 6 + Counter143
    total = total + x * 7 + Counter143
    Call Address425_21(i) ' calls another
    total = total + x * 9 + Counter143
    total = total + x * 10 + Counter143
    total = total + x * 11 + Counter143
End Sub
