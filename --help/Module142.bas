Attribute VB_Name = "Module142"
Option Explicit
Declare Function GetTick142& Lib "kernel32" ()
Global Counter142 As Long
Global Const LIMIT142 = 100 ' upper bound
Private Sub Find142_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext15_20(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call FindNext384_35(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Load204_30(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function FindNext142_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total39_13(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Print383_33(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call LoadAll101_2(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Add142_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add396_36(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call PrintLine169_32(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call FindNext119_0(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub AddItem142_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add393_3(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Address287_15(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Sub415_8(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function Address142_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal343_34(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Add250_14(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Find370_0(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Sub142_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print243_5(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Print487_13(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call SubTotal257_24(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub Total142_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print337_31(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Print327_17(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call AddItem425_8(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function SubTotal142_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add488_16(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call FindNext190_25(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Sub396_15(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Load142_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address375_35(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Load308_10(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Add460_20(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub LoadAll142_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address457_37(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Total460_12(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call LoadAll8_23(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function Print142_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address425_21(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Add6_18(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Total64_36(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub PrintLine142_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext315_8(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Address490_28(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call AddItem263_26(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub Find142_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address3_35(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call LoadAll77_14(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Load101_37(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function FindNext142_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext471_20(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Total337_39(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call AddItem27_10(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Add142_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal66_11(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Print8_36(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call SubTotal382_7(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub AddItem142_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address494_36(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call PrintLine320_37(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call FindNext321_14(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function Address142_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll463_36(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Address65_9(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Load21_21(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Sub142_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load271_35(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call PrintLine27_18(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Address174_8(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub Total142_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem466_39(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call FindNext81_2(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Find1_21(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function SubTotal142_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext43_16(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Load36_6(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call PrintLine373_32(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Load142_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total74_26(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call SubTotal300_29(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Find326_20(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub LoadAll142_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add101_7(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Address463_19(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Load181_17(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function Print142_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load139_11(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Load152_34(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call FindNext252_35(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub PrintLine142_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address369_5(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call LoadAll74_17(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Print456_8(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub Find142_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub103_8(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Load459_27(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Find211_15(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function FindNext142_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll160_27(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Add215_13(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call AddItem296_17(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Add142_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal191_18(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Add487_29(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call SubTotal245_0(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub AddItem142_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print469_19(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call SubTotal282_23(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Find18_16(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function Address142_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add182_22(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Find377_29(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Load326_4(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Sub142_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total351_25(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call PrintLine237_12(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Find115_3(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub Total142_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load450_24(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Print16_28(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call SubTotal460_13(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function SubTotal142_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print190_34(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Find226_36(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Add458_10(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Load142_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find346_24(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Sub407_16(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Address480_26(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub LoadAll142_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub189_30(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call LoadAll293_38(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call PrintLine52_5(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function Print142_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal248_9(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Address83_27(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Total155_29(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub PrintLine142_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine324_21(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Print146_30(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call SubTotal243_26(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub Find142_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print51_17(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Find415_39(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Total45_19(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Public Function FindNext142_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext271_16(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Load177_33(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Total382_18(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Function
Sub Add142_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext1_34(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Print411_29(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Find148_30(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
Private Sub AddItem142_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine175_14(i) ' calls another
    total = total + x * 1 + Counter142
    total = total + x * 2 + Counter142
    total = total + x * 3 + Counter142
    Call Address477_29(i) ' calls another
    total = total + x * 5 + Counter142
    total = total + x * 6 + Counter142
    total = total + x * 7 + Counter142
    Call Print43_37(i) ' calls another
    total = total + x * 9 + Counter142
    total = total + x * 10 + Counter142
    total = total + x * 11 + Counter142
End Sub
