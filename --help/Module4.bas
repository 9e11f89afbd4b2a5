Attribute VB_Name = "Module4"
Option Explicit
Declare Function GetTick4& Lib "kernel32" ()
Global Counter4 As Long
Global Const LIMIT4 = 100 ' upper bound
Private Sub Total4_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load254_28(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Total271_21(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Print465_11(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function SubTotal4_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem350_11(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Sub111_36(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call SubTotal189_32(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Load4_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add332_4(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Load213_9(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Total45_19(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub LoadAll4_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address293_21(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Total137_11(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Print307_1(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function Print4_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find306_4(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call LoadAll449_26(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call FindNext381_14(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub PrintLine4_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll161_26(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Add437_31(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Address107_3(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub Find4_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add350_34(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call SubTotal246_11(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call AddItem302_11(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function FindNext4_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem208_21(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Print441_23(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Sub477_6(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Add4_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print285_35(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call FindNext76_19(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call FindNext127_16(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub AddItem4_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add104_4(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call PrintLine455_34(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Find196_18(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function Address4_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal25_28(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Print457_19(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Sub237_18(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Sub4_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine354_3(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call PrintLine188_37(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Add361_23(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub Total4_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print453_11(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Address114_20(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Sub420_27(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function SubTotal4_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total25_3(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Print464_36(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call SubTotal252_17(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Load4_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print38_18(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call PrintLine286_11(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call SubTotal27_14(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub LoadAll4_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll126_37(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Sub231_0(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Address84_2(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function Print4_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll129_22(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Sub133_38(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call AddItem300_1(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub PrintLine4_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext294_5(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call SubTotal70_31(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call FindNext366_29(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub Find4_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load325_17(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Add56_28(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Address412_10(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function FindNext4_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load397_5(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call FindNext277_34(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call AddItem25_24(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Add4_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll240_7(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Sub94_17(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Load90_12(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub AddItem4_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext84_11(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call SubTotal296_33(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call FindNext34_13(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function Address4_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine401_16(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Load451_23(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Add332_4(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Sub4_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add123_21(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Load45_33(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call FindNext70_1(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub Total4_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine241_20(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Add18_18(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Address481_13(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function SubTotal4_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal99_14(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call AddItem470_11(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Address74_24(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Load4_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal358_31(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Find1_9(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Address107_27(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub LoadAll4_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine113_16(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call AddItem32_17(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Address225_29(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function Print4_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll211_24(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Add8_28(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Load149_13(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub PrintLine4_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load114_24(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Add325_35(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Total284_32(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub Find4_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll254_29(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Find211_27(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call LoadAll9_10(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function FindNext4_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub187_32(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Sub171_0(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call AddItem478_39(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Add4_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add209_7(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Sub452_7(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call PrintLine172_5(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub AddItem4_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext88_19(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Address386_24(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Add188_28(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function Address4_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll42_37(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Add135_21(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call AddItem53_8(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Sub4_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem295_30(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Total357_19(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Add406_2(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub Total4_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub14_37(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Load350_16(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Total22_18(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Public Function SubTotal4_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem302_23(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call AddItem101_8(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call FindNext203_24(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Function
Sub Load4_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total309_31(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call Print229_7(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call Find51_19(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
Private Sub LoadAll4_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal16_1(i) ' calls another
    total = total + x * 1 + Counter4
    total = total + x * 2 + Counter4
    total = total + x * 3 + Counter4
    Call LoadAll411_16(i) ' calls another
    total = total + x * 5 + Counter4
    total = total + x * 6 + Counter4
    total = total + x * 7 + Counter4
    Call SubTotal268_37(i) ' calls another
    total = total + x * 9 + Counter4
    total = total + x * 10 + Counter4
    total = total + x * 11 + Counter4
End Sub
