Attribute VB_Name = "Module444"
Option Explicit
Declare Function GetTick444& Lib "kernel32" ()
Global Counter444 As Long
Global Const LIMIT444 = 100 ' upper bound
Private Sub Add444_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem238_27(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call SubTotal145_4(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Address66_32(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function AddItem444_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total60_4(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call FindNext9_26(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Find68_2(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub Address444_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub9_18(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Add250_2(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call SubTotal336_5(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Sub444_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address274_16(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Find139_39(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call FindNext419_36(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function Total444_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll461_14(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Add179_1(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call AddItem229_12(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub SubTotal444_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add370_2(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call LoadAll393_22(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call AddItem223_18(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Load444_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print478_10(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call AddItem456_1(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Find490_0(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function LoadAll444_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find186_28(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call LoadAll404_11(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Total441_19(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub Print444_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print40_16(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Total370_30(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Find346_36(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub PrintLine444_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub397_26(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Find403_39(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call SubTotal370_19(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function Find444_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print110_30(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call PrintLine210_15(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Add452_28(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub FindNext444_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add109_23(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call PrintLine230_7(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Print230_6(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Add444_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load8_34(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call PrintLine238_35(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Address151_31(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function AddItem444_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total365_23(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call SubTotal26_39(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call SubTotal443_30(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub Address444_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find335_23(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call AddItem366_19(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Add91_17(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Sub444_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address207_35(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Find34_36(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Load281_25(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function Total444_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total478_30(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Add409_35(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call LoadAll127_0(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub SubTotal444_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll489_34(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Add468_24(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call FindNext279_20(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Load444_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem180_1(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Find274_12(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call LoadAll43_0(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function LoadAll444_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub259_8(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Address302_12(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Print170_6(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub Print444_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll261_22(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Sub264_39(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Print443_9(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub PrintLine444_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine189_0(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call PrintLine324_33(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call LoadAll341_26(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function Find444_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find484_6(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Find422_8(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call AddItem126_31(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub FindNext444_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal430_7(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Add476_16(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Total432_16(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Add444_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub320_7(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Print450_14(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call PrintLine16_29(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function AddItem444_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll108_19(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call LoadAll490_21(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Address116_6(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub Address444_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load327_15(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Add154_2(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call SubTotal77_24(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Sub444_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext269_30(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Find376_18(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Load170_16(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function Total444_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load333_33(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Load150_36(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Print121_7(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub SubTotal444_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub62_37(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Find129_25(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Total367_21(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Load444_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext284_3(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call FindNext232_19(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Add128_28(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function LoadAll444_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find57_1(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Load491_31(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call LoadAll217_30(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub Print444_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address5_9(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Total470_2(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call AddItem180_13(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub PrintLine444_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem49_0(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call FindNext65_30(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Load404_10(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function Find444_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem485_32(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call PrintLine453_24(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Load280_26(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub FindNext444_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load87_27(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call LoadAll13_30(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call SubTotal92_21(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Add444_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal123_14(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call PrintLine410_31(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Print278_6(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Public Function AddItem444_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem185_20(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Print374_6(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call FindNext227_12(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Function
Sub Address444_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add144_0(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call Total193_3(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call Add101_19(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
Private Sub Sub444_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find96_34(i) ' calls another
    total = total + x * 1 + Counter444
    total = total + x * 2 + Counter444
    total = total + x * 3 + Counter444
    Call SubTotal478_31(i) ' calls another
    total = total + x * 5 + Counter444
    total = total + x * 6 + Counter444
    total = total + x * 7 + Counter444
    Call AddItem81_28(i) ' calls another
    total = total + x * 9 + Counter444
    total = total + x * 10 + Counter444
    total = total + x * 11 + Counter444
End Sub
