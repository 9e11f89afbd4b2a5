Attribute VB_Name = "Module133"
Option Explicit
Declare Function GetTick133& Lib "kernel32" ()
Global Counter133 As Long
Global Const LIMIT133 = 100 ' upper bound
Private Sub AddItem133_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine449_16(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call FindNext129_26(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Total113_11(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function Address133_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext207_20(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Address194_24(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Add0_24(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Sub133_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total34_30(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Find130_0(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Load94_8(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub Total133_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine238_11(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Sub310_29(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Address115_31(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function SubTotal133_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address195_11(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Load266_16(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Address457_25(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Load133_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext132_11(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call LoadAll349_30(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Address369_17(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub LoadAll133_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print459_5(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Find35_35(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call SubTotal196_37(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function Print133_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext323_12(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Print274_34(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Sub103_32(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub PrintLine133_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem316_21(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Load383_7(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call LoadAll496_39(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub Find133_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub216_15(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call SubTotal429_32(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call LoadAll5_2(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function FindNext133_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll138_13(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call AddItem193_36(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Find44_38(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Add133_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load484_14(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Load83_19(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Find105_37(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub AddItem133_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll414_25(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call FindNext249_38(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call FindNext324_35(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function Address133_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address67_7(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call AddItem96_1(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Load469_17(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Sub133_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address349_1(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Sub468_3(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call SubTotal477_8(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub Total133_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub1_26(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Sub441_6(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call AddItem96_13(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function SubTotal133_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load137_13(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call SubTotal135_2(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Address3_35(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Load133_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address463_7(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Sub60_27(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Total122_26(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub LoadAll133_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal12_29(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Load35_31(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Total194_2(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function Print133_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print62_18(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Total494_2(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Add407_25(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub PrintLine133_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext364_31(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Load378_36(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call AddItem100_33(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub Find133_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal124_1(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Print246_38(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Load310_8(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function FindNext133_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll94_33(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call PrintLine62_7(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call PrintLine127_38(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Add133_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll77_38(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call PrintLine267_18(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call LoadAll5_2(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub AddItem133_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address254_36(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call SubTotal12_17(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call LoadAll479_20(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function Address133_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add439_29(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Print438_2(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call SubTotal400_13(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Sub133_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal397_28(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call AddItem145_36(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call AddItem296_5(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub Total133_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine495_18(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Find337_21(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Address495_23(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function SubTotal133_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add190_2(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call SubTotal438_23(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call FindNext278_21(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Load133_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine299_10(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Load280_26(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Load463_11(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub LoadAll133_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll181_18(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Address32_6(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call LoadAll235_36(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function Print133_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext46_37(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call LoadAll480_19(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Total244_0(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub PrintLine133_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add234_30(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Find81_25(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Total463_9(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub Find133_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address142_4(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Print465_11(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call AddItem143_38(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function FindNext133_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total207_37(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call LoadAll209_26(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Sub146_37(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Add133_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find363_19(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Total59_5(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call LoadAll263_32(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub AddItem133_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add41_19(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call AddItem24_25(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Load400_38(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Public Function Address133_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub80_31(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call Total13_15(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call PrintLine76_17(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Function
Sub Sub133_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem217_24(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call AddItem339_34(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call AddItem296_17(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
Private Sub Total133_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext179_0(i) ' calls another
    total = total + x * 1 + Counter133
    total = total + x * 2 + Counter133
    total = total + x * 3 + Counter133
    Call FindNext190_1(i) ' calls another
    total = total + x * 5 + Counter133
    total = total + x * 6 + Counter133
    total = total + x * 7 + Counter133
    Call Address349_37(i) ' calls another
    total = total + x * 9 + Counter133
    total = total + x * 10 + Counter133
    total = total + x * 11 + Counter133
End Sub
