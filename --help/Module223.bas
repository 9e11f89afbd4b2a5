Attribute VB_Name = "Module223"
Option Explicit
Declare Function GetTick223& Lib "kernel32" ()
Global Counter223 As Long
Global Const LIMIT223 = 100 ' upper bound
Private Sub LoadAll223_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll164_23(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Find196_18(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Print230_30(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function Print223_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext218_21(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Load406_20(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Address451_19(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub PrintLine223_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext143_0(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call AddItem102_31(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Find221_17(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub Find223_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine82_23(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call LoadAll317_2(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Total334_6(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function FindNext223_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll499_0(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call SubTotal125_36(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Sub491_28(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub Add223_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load315_3(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Add161_31(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Address470_0(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub AddItem223_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total157_27(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Address341_21(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call SubTotal447_26(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function Address223_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address472_34(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call LoadAll309_22(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Find469_21(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub Sub223_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address307_19(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Address102_8(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Address170_12(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub Total223_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total411_37(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Total333_31(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Sub435_0(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function SubTotal223_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine186_15(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Print463_1(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call PrintLine373_8(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub Load223_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print303_29(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Sub468_3(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Load444_6(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub LoadAll223_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add497_19(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Add134_22(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call FindNext215_0(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function Print223_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll298_21(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Sub220_11(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Sub12_3(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub PrintLine223_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub409_2(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Address66_32(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call FindNext423_8(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub Find223_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext456_11(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call PrintLine401_4(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Print66_2(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function FindNext223_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total340_12(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call FindNext81_38(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Address215_15(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub Add223_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add218_34(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Address379_19(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call PrintLine310_23(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub AddItem223_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine319_38(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call SubTotal233_12(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call SubTotal177_20(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function Address223_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub369_30(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call AddItem232_9(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Find324_34(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub Sub223_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total187_33(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Load257_25(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call AddItem108_1(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub Total223_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem149_8(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Sub326_13(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call SubTotal92_21(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function SubTotal223_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem336_1(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Find284_14(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Sub5_10(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub Load223_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal137_12(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call PrintLine241_32(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call SubTotal61_4(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub LoadAll223_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find322_12(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call SubTotal83_18(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Find484_18(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function Print223_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total449_35(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call AddItem474_7(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call SubTotal23_30(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub PrintLine223_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find33_25(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Find210_28(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Total209_23(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub Find223_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load166_20(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Add190_2(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Find28_30(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function FindNext223_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total116_8(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Load4_14(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call AddItem47_26(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub Add223_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find418_36(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call SubTotal67_34(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Sub49_14(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub AddItem223_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem123_34(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Print18_14(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call FindNext305_6(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function Address223_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext457_22(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call FindNext327_8(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Load407_19(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub Sub223_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add63_21(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call SubTotal125_0(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Print192_8(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub Total223_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find69_13(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call SubTotal226_7(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Sub495_0(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function SubTotal223_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub119_28(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Print139_1(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Print477_23(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub Load223_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find123_31(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call SubTotal164_33(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call SubTotal368_33(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub LoadAll223_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine245_16(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Find314_20(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Load276_18(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Public Function Print223_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address494_24(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call Print236_36(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call AddItem2_23(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Function
Sub PrintLine223_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load174_0(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call PrintLine459_18(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call LoadAll119_32(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
Private Sub Find223_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add456_12(i) ' calls another
    total = total + x * 1 + Counter223
    total = total + x * 2 + Counter223
    total = total + x * 3 + Counter223
    Call PrintLine339_6(i) ' calls another
    total = total + x * 5 + Counter223
    total = total + x * 6 + Counter223
    total = total + x * 7 + Counter223
    Call Add381_39(i) ' calls another
    total = total + x * 9 + Counter223
    total = total + x * 10 + Counter223
    total = total + x * 11 + Counter223
End Sub
