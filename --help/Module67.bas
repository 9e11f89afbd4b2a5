Attribute VB_Name = "Module67"
Option Explicit
Declare Function GetTick67& Lib "kernel32" ()
Global Counter67 As Long
Global Const LIMIT67 = 100 ' upper bound
Private Sub LoadAll67_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine231_18(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Print449_3(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Sub365_22(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function Print67_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load9_33(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call PrintLine76_17(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Add131_25(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub PrintLine67_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine92_37(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call FindNext340_7(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call FindNext288_23(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub Find67_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine136_17(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Print447_17(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call SubTotal7_10(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function FindNext67_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address151_31(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Total321_7(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Find55_15(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub Add67_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll196_27(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Total119_17(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Add21_27(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub AddItem67_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll346_33(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Add349_11(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call AddItem57_4(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function Address67_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load241_5(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Print28_28(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call AddItem28_33(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub Sub67_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll27_16(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Add89_7(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call PrintLine92_25(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub Total67_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add299_1(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call FindNext105_14(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call FindNext186_17(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function SubTotal67_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine373_20(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Address112_10(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call AddItem461_32(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub Load67_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print252_20(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Total350_38(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Address374_24(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub LoadAll67_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address291_11(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call PrintLine242_19(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Add226_14(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function Print67_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext252_23(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call LoadAll343_24(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call LoadAll33_34(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub PrintLine67_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find329_29(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call SubTotal432_17(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call PrintLine404_25(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub Find67_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add365_19(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Add411_21(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call SubTotal458_15(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function FindNext67_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub49_14(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call PrintLine282_15(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Load117_33(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub Add67_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total177_7(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Load467_31(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call AddItem188_5(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub AddItem67_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load393_9(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call SubTotal64_13(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call SubTotal377_36(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function Address67_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal88_37(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call SubTotal300_17(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call SubTotal377_0(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub Sub67_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem447_10(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call FindNext493_22(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Total111_13(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub Total67_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll299_8(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Add164_28(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Print297_23(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function SubTotal67_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address238_4(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call LoadAll76_3(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Add88_20(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub Load67_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print249_35(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Add471_21(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call PrintLine136_29(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub LoadAll67_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print473_27(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call FindNext89_30(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call PrintLine402_15(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function Print67_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext56_39(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call FindNext135_20(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call FindNext260_39(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub PrintLine67_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total381_19(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call FindNext70_37(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Total303_1(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub Find67_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print105_11(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call PrintLine273_12(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call FindNext324_23(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function FindNext67_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub190_29(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Address23_39(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call PrintLine205_32(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub Add67_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total9_31(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call PrintLine139_2(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Print94_34(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub AddItem67_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add333_3(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Total86_26(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Total20_20(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function Address67_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine213_12(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call LoadAll191_8(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Load134_28(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub Sub67_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address411_23(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Add132_12(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call FindNext416_3(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub Total67_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address242_24(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Print188_36(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call FindNext280_31(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function SubTotal67_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal85_16(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Total225_31(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call SubTotal345_32(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub Load67_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address395_3(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Sub128_19(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call PrintLine200_25(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub LoadAll67_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext149_6(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Total38_38(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call SubTotal333_32(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Public Function Print67_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add415_29(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call AddItem375_34(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Total56_32(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Function
Sub PrintLine67_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine328_5(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call PrintLine459_30(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call Sub315_0(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
Private Sub Find67_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine451_38(i) ' calls another
    total = total + x * 1 + Counter67
    total = total + x * 2 + Counter67
    total = total + x * 3 + Counter67
    Call Add14_22(i) ' calls another
    total = total + x * 5 + Counter67
    total = total + x * 6 + Counter67
    total = total + x * 7 + Counter67
    Call FindNext256_7(i) ' calls another
    total = total + x * 9 + Counter67
    total = total + x * 10 + Counter67
    total = total + x * 11 + Counter67
End Sub
