Attribute VB_Name = "Module322"
Option Explicit
Declare Function GetTick322& Lib "kernel32" ()
Global Counter322 As Long
Global Const LIMIT322 = 100 ' upper bound
Private Sub Find322_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load201_9(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call LoadAll0_7(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Address68_6(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function FindNext322_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal394_31(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call AddItem158_35(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Find388_30(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Add322_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load357_33(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Total334_18(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Find33_13(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub AddItem322_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add215_13(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call SubTotal292_1(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Add231_9(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function Address322_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal358_19(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call PrintLine483_18(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call PrintLine164_13(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Sub322_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add126_6(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Add191_1(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call AddItem34_27(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub Total322_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem411_22(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Print401_3(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Sub115_32(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function SubTotal322_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll140_35(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call PrintLine300_21(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call AddItem334_3(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Load322_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub494_37(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call AddItem387_34(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Address476_30(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub LoadAll322_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total206_2(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call LoadAll341_14(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call FindNext116_27(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function Print322_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem490_15(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call FindNext481_34(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Total134_14(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub PrintLine322_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem291_22(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Load167_31(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Total314_38(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub Find322_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal204_29(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call LoadAll474_13(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Print145_19(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function FindNext322_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub283_32(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call AddItem46_15(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Sub350_13(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Add322_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print496_16(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Address47_27(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Total349_15(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub AddItem322_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add61_11(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call PrintLine186_39(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call SubTotal52_1(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function Address322_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address316_22(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Load440_10(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call PrintLine153_0(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Sub322_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine356_1(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Address116_6(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call AddItem259_18(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub Total322_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print322_22(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call AddItem274_15(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call SubTotal169_16(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function SubTotal322_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load109_29(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call SubTotal357_8(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Add418_38(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Load322_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load477_33(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Total427_33(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Load267_39(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub LoadAll322_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load17_1(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Print437_3(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call AddItem493_24(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function Print322_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find420_10(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call SubTotal244_25(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Total157_27(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub PrintLine322_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll198_13(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Load495_39(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call LoadAll125_38(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub Find322_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext129_38(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call AddItem63_10(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Total58_6(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function FindNext322_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll461_26(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Load376_14(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Add143_37(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Add322_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll403_24(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Load211_35(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Find90_28(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub AddItem322_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub360_3(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call LoadAll108_19(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call SubTotal126_23(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function Address322_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem160_9(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call FindNext173_6(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call LoadAll52_3(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Sub322_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find75_31(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Print195_5(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call SubTotal286_7(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub Total322_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add348_24(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Sub209_22(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call SubTotal347_6(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function SubTotal322_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add263_13(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Address409_13(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Add235_5(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Load322_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll191_20(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Find489_13(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call AddItem286_27(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub LoadAll322_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find442_36(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Add294_6(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Add24_36(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function Print322_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem20_17(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Print314_30(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Load162_36(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub PrintLine322_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext75_20(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Add131_13(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call PrintLine483_18(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub Find322_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address45_29(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Sub331_8(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call LoadAll99_28(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Public Function FindNext322_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine23_22(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Sub283_20(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call Address34_28(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Function
Sub Add322_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal260_33(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call Find62_20(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call SubTotal371_18(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
Private Sub AddItem322_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem177_28(i) ' calls another
    total = total + x * 1 + Counter322
    total = total + x * 2 + Counter322
    total = total + x * 3 + Counter322
    Call PrintLine315_30(i) ' calls another
    total = total + x * 5 + Counter322
    total = total + x * 6 + Counter322
    total = total + x * 7 + Counter322
    Call PrintLine20_13(i) ' calls another
    total = total + x * 9 + Counter322
    total = total + x * 10 + Counter322
    total = total + x * 11 + Counter322
End Sub
