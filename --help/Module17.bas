Attribute VB_Name = "Module17"
Option Explicit
Declare Function GetTick17& Lib "kernel32" ()
Global Counter17 As Long
Global Const LIMIT17 = 100 ' upper bound
Private Sub SubTotal17_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext49_22(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call PrintLine384_21(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Load485_13(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Load17_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem358_3(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call PrintLine167_22(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Add385_23(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub LoadAll17_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load288_6(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Total498_34(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Sub465_18(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub Print17_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print454_22(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Find283_15(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Sub125_22(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function PrintLine17_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal251_30(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call SubTotal453_8(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call AddItem483_10(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub Find17_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total310_18(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call LoadAll24_7(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call FindNext135_32(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub FindNext17_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print459_29(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Print457_31(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call SubTotal313_28(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Add17_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal337_4(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Total377_23(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Load131_7(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub AddItem17_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load472_38(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Total397_15(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call SubTotal189_20(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub Address17_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address456_14(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call FindNext8_27(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Add408_24(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Sub17_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print77_3(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Print172_28(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Find298_24(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub Total17_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine167_10(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call SubTotal325_16(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call LoadAll253_18(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub SubTotal17_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load261_21(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Find1_9(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call LoadAll356_11(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Load17_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total9_7(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call FindNext68_27(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Address476_6(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub LoadAll17_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal326_15(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Total254_2(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Total380_8(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub Print17_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add211_29(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Total426_22(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Add416_28(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function PrintLine17_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext481_34(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call AddItem383_26(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Address327_11(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub Find17_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem100_9(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call SubTotal291_26(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Find9_13(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub FindNext17_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address481_37(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call FindNext165_26(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call LoadAll364_39(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Add17_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address374_0(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Load16_26(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Load339_39(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub AddItem17_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem431_14(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call AddItem258_7(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call PrintLine395_10(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub Address17_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add60_24(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call PrintLine395_34(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call FindNext399_20(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Sub17_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find381_1(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Total438_10(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Total79_9(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub Total17_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total369_7(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Print383_21(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call FindNext282_5(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub SubTotal17_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext145_22(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call SubTotal377_12(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call PrintLine383_10(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Load17_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll148_3(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call FindNext218_33(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call AddItem218_35(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub LoadAll17_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find180_22(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call SubTotal27_14(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call AddItem3_34(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub Print17_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add417_39(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Sub212_7(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call LoadAll33_34(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function PrintLine17_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load4_38(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Print52_4(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call SubTotal223_34(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub Find17_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll126_1(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call LoadAll61_18(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call AddItem304_33(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub FindNext17_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal131_18(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call PrintLine194_7(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call FindNext31_28(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Add17_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add419_25(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call SubTotal96_5(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Add411_33(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub AddItem17_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add105_15(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call FindNext50_9(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Find69_25(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub Address17_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem45_28(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Find451_39(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call LoadAll294_37(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Sub17_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find228_34(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call SubTotal135_26(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Find393_37(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub Total17_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add353_19(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call SubTotal84_17(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Address336_26(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub SubTotal17_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub90_33(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call SubTotal420_5(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Find23_23(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Public Function Load17_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address268_10(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Sub34_5(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Add342_6(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Function
Sub LoadAll17_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load135_3(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Print438_38(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call Find155_11(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
Private Sub Print17_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find157_21(i) ' calls another
    total = total + x * 1 + Counter17
    total = total + x * 2 + Counter17
    total = total + x * 3 + Counter17
    Call Total56_20(i) ' calls another
    total = total + x * 5 + Counter17
    total = total + x * 6 + Counter17
    total = total + x * 7 + Counter17
    Call PrintLine73_20(i) ' calls another
    total = total + x * 9 + Counter17
    total = total + x * 10 + Counter17
    total = total + x * 11 + Counter17
End Sub
