Attribute VB_Name = "Module374"
Option Explicit
Declare Function GetTick374& Lib "kernel32" ()
Global Counter374 As Long
Global Const LIMIT374 = 100 ' upper bound
Private Sub Address374_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total249_31(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Address142_28(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Find489_13(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Sub374_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find211_3(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Address398_12(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Add93_27(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub Total374_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine282_15(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Address252_38(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Print197_15(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub SubTotal374_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load477_21(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call LoadAll227_20(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Address138_20(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Load374_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address493_25(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call PrintLine108_9(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Address223_19(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub LoadAll374_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal73_28(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call SubTotal156_5(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Load453_33(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub Print374_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal231_26(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call AddItem243_22(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call AddItem189_28(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function PrintLine374_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub196_23(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Print368_24(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Print20_0(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub Find374_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total278_2(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Load453_33(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call PrintLine338_7(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub FindNext374_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine442_35(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Add186_18(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Address251_15(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Add374_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print136_4(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Add224_16(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call FindNext137_18(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub AddItem374_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub4_11(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Print19_13(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Sub396_27(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub Address374_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load187_35(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Add433_11(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Print398_30(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Sub374_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext95_12(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call PrintLine152_25(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call AddItem128_17(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub Total374_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load262_20(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call PrintLine119_22(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Total77_23(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub SubTotal374_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub119_16(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Total196_36(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call PrintLine38_19(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Load374_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address179_39(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call AddItem61_24(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Find8_2(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub LoadAll374_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load370_8(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Total185_35(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Total372_28(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub Print374_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal328_25(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Total341_35(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Print304_4(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function PrintLine374_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add180_24(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Find467_11(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Print397_19(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub Find374_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext64_19(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Find305_29(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Find469_9(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub FindNext374_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub276_15(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Add242_22(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Load329_13(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Add374_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address242_36(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Total156_4(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call PrintLine296_37(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub AddItem374_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext357_26(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Print55_37(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Address288_26(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub Address374_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext322_25(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Address214_4(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Sub403_20(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Sub374_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print259_37(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Address131_3(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Find420_22(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub Total374_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add66_6(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Add465_27(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Print335_21(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub SubTotal374_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add204_0(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Load319_11(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Find350_20(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Load374_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find244_18(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call FindNext485_18(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call FindNext142_1(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub LoadAll374_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub143_28(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Total153_31(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call FindNext424_7(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub Print374_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub251_4(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Address254_36(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Find21_13(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function PrintLine374_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine259_26(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call AddItem216_1(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Print367_13(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub Find374_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find464_2(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Sub139_32(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Add234_18(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub FindNext374_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print219_29(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Print359_33(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call SubTotal32_9(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Add374_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal339_2(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Load383_19(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Address143_3(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub AddItem374_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load12_6(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Total148_36(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call FindNext185_6(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub Address374_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find128_2(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Find130_0(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call AddItem314_35(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Public Function Sub374_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add15_21(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Sub214_5(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Find265_9(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Function
Sub Total374_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll303_4(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call SubTotal18_23(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call PrintLine340_29(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
Private Sub SubTotal374_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll493_6(i) ' calls another
    total = total + x * 1 + Counter374
    total = total + x * 2 + Counter374
    total = total + x * 3 + Counter374
    Call Address125_21(i) ' calls another
    total = total + x * 5 + Counter374
    total = total + x * 6 + Counter374
    total = total + x * 7 + Counter374
    Call Add322_14(i) ' calls another
    total = total + x * 9 + Counter374
    total = total + x * 10 + Counter374
    total = total + x * 11 + Counter374
End Sub
