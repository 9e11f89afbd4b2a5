Attribute VB_Name = "Module39"
Option Explicit
Declare Function GetTick39& Lib "kernel32" ()
Global Counter39 As Long
Global Const LIMIT39 = 100 ' upper bound
Private Sub Sub39_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal370_19(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call FindNext234_17(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Total231_1(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function Total39_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load202_32(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Total454_30(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call SubTotal316_25(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub SubTotal39_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add375_9(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Total477_31(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call PrintLine111_6(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Load39_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address492_14(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call SubTotal115_22(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Address367_19(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function LoadAll39_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add348_36(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Add387_21(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call PrintLine273_12(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub Print39_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine186_39(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Address326_24(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call AddItem157_24(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub PrintLine39_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total93_31(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Add475_29(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call AddItem398_11(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function Find39_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address420_38(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Address491_15(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call FindNext262_13(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub FindNext39_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll221_26(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Add318_30(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Address113_33(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Add39_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub254_1(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call AddItem486_19(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Load15_3(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function AddItem39_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add282_18(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call AddItem227_26(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Print145_19(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub Address39_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address374_12(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call SubTotal363_14(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Total475_33(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Sub39_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll3_28(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call LoadAll242_5(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Sub326_37(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function Total39_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem334_3(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Total323_29(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Address23_3(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub SubTotal39_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print342_38(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Print331_25(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call FindNext115_16(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Load39_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine78_3(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call AddItem346_3(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call LoadAll172_27(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function LoadAll39_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print96_8(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Total402_34(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call LoadAll416_23(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub Print39_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print281_15(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call AddItem80_17(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Address79_19(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub PrintLine39_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add202_2(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Address67_19(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Find270_28(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function Find39_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add213_27(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Total419_5(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call LoadAll81_10(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub FindNext39_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address407_3(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Load473_13(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Address199_7(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Add39_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print13_19(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call FindNext200_27(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Find66_16(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function AddItem39_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add280_32(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call FindNext433_10(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call SubTotal182_39(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub Address39_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub136_23(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call AddItem493_12(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call SubTotal222_11(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Sub39_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print388_4(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call PrintLine126_39(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Load299_7(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function Total39_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print285_11(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Address455_15(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Sub455_16(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub SubTotal39_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem93_28(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Sub492_3(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Sub449_22(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Load39_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address478_28(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Sub27_24(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Sub219_12(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function LoadAll39_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total41_23(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Add358_38(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Find291_31(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub Print39_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load438_24(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call FindNext105_14(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Address368_6(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub PrintLine39_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine101_16(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call FindNext20_3(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Add208_20(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function Find39_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find152_14(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Total386_2(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call PrintLine11_10(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub FindNext39_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub300_3(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Total141_19(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call LoadAll380_23(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Add39_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address288_2(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Find91_3(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call PrintLine151_26(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function AddItem39_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total149_23(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Address180_14(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Load329_13(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub Address39_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print85_19(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Sub418_17(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Sub239_16(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Sub39_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll415_0(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Find172_18(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Print199_13(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Public Function Total39_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find202_24(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call SubTotal261_20(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Print395_33(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Function
Sub SubTotal39_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add342_6(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Load57_33(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call Sub17_22(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
Private Sub Load39_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem428_29(i) ' calls another
    total = total + x * 1 + Counter39
    total = total + x * 2 + Counter39
    total = total + x * 3 + Counter39
    Call Add390_18(i) ' calls another
    total = total + x * 5 + Counter39
    total = total + x * 6 + Counter39
    total = total + x * 7 + Counter39
    Call SubTotal0_5(i) ' calls another
    total = total + x * 9 + Counter39
    total = total + x * 10 + Counter39
    total = total + x * 11 + Counter39
End Sub
