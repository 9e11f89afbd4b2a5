Attribute VB_Name = "Module238"
Option Explicit
Declare Function GetTick238& Lib "kernel32" ()
Global Counter238 As Long
Global Const LIMIT238 = 100 ' upper bound
Private Sub Find238_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find470_8(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call LoadAll15_16(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call SubTotal81_8(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function FindNext238_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine161_16(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call FindNext443_24(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call SubTotal270_11(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Add238_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find50_32(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Sub10_29(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Sub344_31(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub AddItem238_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find221_5(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Sub272_19(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Sub490_17(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function Address238_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine406_23(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Load233_25(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Sub181_14(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Sub238_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal107_18(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Load472_2(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Find336_10(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub Total238_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext302_9(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Find69_13(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Print256_4(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function SubTotal238_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print154_10(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Sub136_35(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Sub417_30(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Load238_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext206_21(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Total74_38(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call PrintLine0_21(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub LoadAll238_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine431_34(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call FindNext178_25(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call LoadAll133_6(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function Print238_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total224_20(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call LoadAll218_5(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call PrintLine222_39(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub PrintLine238_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll118_21(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call LoadAll139_0(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Find485_17(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub Find238_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find453_37(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call SubTotal67_22(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call AddItem34_15(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function FindNext238_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal471_38(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call AddItem181_12(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call FindNext19_28(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Add238_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find68_2(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call PrintLine93_24(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call PrintLine447_30(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub AddItem238_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem79_18(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Load366_0(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call SubTotal130_7(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function Address238_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal198_11(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Address121_25(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call SubTotal344_21(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Sub238_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll160_15(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call AddItem193_12(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Address219_23(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub Total238_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total495_1(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Print71_33(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Sub133_38(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function SubTotal238_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll288_31(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Total141_19(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Add275_25(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Load238_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine293_16(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call AddItem475_18(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Load60_6(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub LoadAll238_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find123_7(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Find289_9(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call SubTotal478_19(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function Print238_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address486_8(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call SubTotal93_32(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Sub83_28(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub PrintLine238_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total267_37(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call LoadAll327_28(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Load149_1(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub Find238_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll160_39(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Total195_25(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call AddItem413_20(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function FindNext238_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print406_22(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call AddItem108_1(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call LoadAll91_24(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Add238_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine133_32(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call PrintLine44_1(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call FindNext301_34(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub AddItem238_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine59_22(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call FindNext242_33(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Sub328_35(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function Address238_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext333_26(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call AddItem214_39(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call LoadAll180_7(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Sub238_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address223_31(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call LoadAll401_14(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Print153_11(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub Total238_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub240_27(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call LoadAll196_39(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call LoadAll461_26(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function SubTotal238_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine405_24(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Add143_1(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Print180_32(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Load238_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address312_26(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Total325_15(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Add370_26(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub LoadAll238_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem228_37(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Load437_13(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Load66_36(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function Print238_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total314_38(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call LoadAll151_24(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call AddItem1_36(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub PrintLine238_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add40_20(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Find202_24(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call AddItem341_8(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub Find238_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add99_33(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Sub70_5(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Total305_23(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Public Function FindNext238_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal113_12(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call LoadAll92_35(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Find124_18(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Function
Sub Add238_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub165_30(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Address110_24(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call Sub241_38(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
Private Sub AddItem238_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print470_30(i) ' calls another
    total = total + x * 1 + Counter238
    total = total + x * 2 + Counter238
    total = total + x * 3 + Counter238
    Call Address156_38(i) ' calls another
    total = total + x * 5 + Counter238
    total = total + x * 6 + Counter238
    total = total + x * 7 + Counter238
    Call AddItem96_1(i) ' calls another
    total = total + x * 9 + Counter238
    total = total + x * 10 + Counter238
    total = total + x * 11 + Counter238
End Sub
