Attribute VB_Name = "Module118"
Option Explicit
Declare Function GetTick118& Lib "kernel32" ()
Global Counter118 As Long
Global Const LIMIT118 = 100 ' upper bound
Private Sub Find118_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext254_21(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call SubTotal100_25(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Add168_24(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function FindNext118_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total227_5(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Load493_5(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Total15_25(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Add118_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address471_35(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Print374_18(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call LoadAll150_1(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub AddItem118_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub396_39(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call FindNext427_16(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Address268_34(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function Address118_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total10_30(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Sub165_30(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call FindNext233_30(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Sub118_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add64_20(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Find81_1(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call SubTotal135_14(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub Total118_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load288_30(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Print129_23(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Total385_27(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function SubTotal118_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem102_19(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Print167_9(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Total269_23(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Load118_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub37_38(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Add12_12(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Find2_32(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub LoadAll118_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total378_34(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Load201_33(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Address87_11(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function Print118_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal471_38(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Print83_9(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call PrintLine36_9(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub PrintLine118_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext391_28(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call LoadAll369_10(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Sub439_32(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub Find118_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine284_37(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Find211_27(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Total231_25(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function FindNext118_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find443_23(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Total398_2(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Total33_31(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Add118_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load40_26(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Add129_39(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call FindNext46_1(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub AddItem118_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total376_12(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call AddItem225_16(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call PrintLine492_9(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function Address118_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll298_9(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Sub409_26(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call AddItem117_16(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Sub118_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext263_36(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Address247_31(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call AddItem295_18(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub Total118_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find492_22(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call PrintLine441_36(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Sub397_38(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function SubTotal118_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add227_25(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call LoadAll371_20(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Load138_12(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Load118_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add87_33(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Total409_27(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call PrintLine468_33(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub LoadAll118_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print67_25(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call FindNext223_4(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Add432_24(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function Print118_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub340_35(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Find151_3(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call LoadAll424_27(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub PrintLine118_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem84_13(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call FindNext431_24(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Add299_25(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub Find118_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address332_30(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Total40_12(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Load34_32(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function FindNext118_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext246_29(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Total25_3(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Address385_13(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Add118_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load434_4(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Total21_19(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call PrintLine151_14(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub AddItem118_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address446_36(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Total378_10(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call SubTotal51_2(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function Address118_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine346_35(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call FindNext176_15(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Total459_13(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Sub118_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal91_22(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Sub87_12(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call PrintLine396_9(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub Total118_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total345_31(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call LoadAll61_6(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call FindNext303_20(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function SubTotal118_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find140_38(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call FindNext481_22(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Add241_23(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Load118_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print215_9(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call LoadAll111_16(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Total136_12(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub LoadAll118_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext313_10(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call AddItem169_0(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Find83_35(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function Print118_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total310_6(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call FindNext114_29(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call SubTotal355_22(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub PrintLine118_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext120_35(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call FindNext221_18(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call PrintLine47_22(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub Find118_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address459_23(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Print308_0(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Address371_15(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Public Function FindNext118_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load462_24(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call SubTotal135_26(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call PrintLine115_14(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Function
Sub Add118_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine65_16(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call AddItem301_12(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call PrintLine65_16(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
Private Sub AddItem118_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print134_6(i) ' calls another
    total = total + x * 1 + Counter118
    total = total + x * 2 + Counter118
    total = total + x * 3 + Counter118
    Call Total477_7(i) ' calls another
    total = total + x * 5 + Counter118
    total = total + x * 6 + Counter118
    total = total + x * 7 + Counter118
    Call Address58_16(i) ' calls another
    total = total + x * 9 + Counter118
    total = total + x * 10 + Counter118
    total = total + x * 11 + Counter118
End Sub
