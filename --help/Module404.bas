Attribute VB_Name = "Module404"
Option Explicit
Declare Function GetTick404& Lib "kernel32" ()
Global Counter404 As Long
Global Const LIMIT404 = 100 ' upper bound
Private Sub Print404_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address157_25(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Find254_20(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Print168_32(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function PrintLine404_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total8_32(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Total231_37(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call PrintLine79_26(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub Find404_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem145_24(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call FindNext445_34(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Sub130_29(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub FindNext404_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print335_9(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Total180_4(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Address52_34(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function Add404_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address360_26(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call SubTotal150_23(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call LoadAll127_12(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub AddItem404_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total256_0(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call FindNext367_4(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Add78_18(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub Address404_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem113_32(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Print396_32(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call LoadAll454_9(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function Sub404_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address104_30(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Load362_16(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call SubTotal160_1(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub Total404_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total98_38(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call PrintLine402_3(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call FindNext38_21(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub SubTotal404_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub73_38(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call AddItem110_23(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Find235_3(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function Load404_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load275_7(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Find300_34(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call PrintLine202_35(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub LoadAll404_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print376_28(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call AddItem408_13(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Add190_38(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub Print404_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find280_30(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Add93_15(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call PrintLine290_31(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function PrintLine404_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address111_23(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call FindNext214_37(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call AddItem355_6(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub Find404_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find58_0(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Find392_14(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call LoadAll469_18(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub FindNext404_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load472_26(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Print200_12(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Address220_22(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function Add404_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext145_22(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Total265_39(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Sub339_36(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub AddItem404_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address295_31(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Address491_15(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call LoadAll71_8(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub Address404_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find331_39(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call AddItem108_25(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Find451_39(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function Sub404_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add40_8(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Load159_39(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Total192_4(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub Total404_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print53_39(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Add142_14(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Add361_35(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub SubTotal404_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine420_33(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Load339_3(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Total312_16(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function Load404_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print296_24(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call LoadAll407_8(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call SubTotal187_10(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub LoadAll404_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add355_5(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Find122_20(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call FindNext207_8(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub Print404_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add30_18(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Print194_30(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call FindNext364_31(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function PrintLine404_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext375_8(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Sub399_0(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call PrintLine251_10(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub Find404_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext174_17(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Sub309_18(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Load248_34(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub FindNext404_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub309_30(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Find455_23(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Sub474_33(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function Add404_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine16_5(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Sub264_27(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Address305_9(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub AddItem404_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total382_18(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Find38_32(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Load249_9(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub Address404_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find379_3(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call LoadAll455_20(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call PrintLine279_6(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function Sub404_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add298_26(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Find291_7(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Sub113_34(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub Total404_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine187_14(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Total74_26(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call PrintLine362_19(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub SubTotal404_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext34_37(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call PrintLine294_27(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call SubTotal162_35(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function Load404_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address462_20(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Address243_11(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Add129_15(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub LoadAll404_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine73_8(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Print291_29(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Find137_5(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub Print404_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add132_12(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Sub213_6(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call Add242_10(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Public Function PrintLine404_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine480_21(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Address350_24(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call SubTotal433_16(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Function
Sub Find404_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal138_11(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Address426_8(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call PrintLine357_24(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
Private Sub FindNext404_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print38_30(i) ' calls another
    total = total + x * 1 + Counter404
    total = total + x * 2 + Counter404
    total = total + x * 3 + Counter404
    Call Total211_21(i) ' calls another
    total = total + x * 5 + Counter404
    total = total + x * 6 + Counter404
    total = total + x * 7 + Counter404
    Call PrintLine222_3(i) ' calls another
    total = total + x * 9 + Counter404
    total = total + x * 10 + Counter404
    total = total + x * 11 + Counter404
End Sub
