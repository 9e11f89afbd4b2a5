Attribute VB_Name = "Module64"
Option Explicit
Declare Function GetTick64& Lib "kernel32" ()
Global Counter64 As Long
Global Const LIMIT64 = 100 ' upper bound
Private Sub Total64_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load239_7(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Add3_9(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call SubTotal245_24(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function SubTotal64_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine402_39(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call FindNext87_20(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call LoadAll49_6(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Load64_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext237_14(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Sub202_29(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Total209_23(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub LoadAll64_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub189_6(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Sub325_2(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call FindNext211_4(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function Print64_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find302_8(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Add158_10(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call PrintLine182_7(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub PrintLine64_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total404_20(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Find123_31(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call AddItem353_20(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub Find64_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal168_17(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Load254_16(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Add463_29(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function FindNext64_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll347_8(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call AddItem180_37(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Print230_6(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Add64_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load40_14(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call AddItem155_2(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Address383_15(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub AddItem64_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll493_18(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call PrintLine253_32(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call PrintLine440_37(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function Address64_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add227_1(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call LoadAll211_12(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Sub236_7(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Sub64_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find415_15(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Print296_0(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Load217_17(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub Total64_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add10_38(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Add491_13(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Find299_35(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function SubTotal64_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll314_17(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call PrintLine269_4(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call LoadAll111_4(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Load64_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load67_35(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call AddItem409_36(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Find157_9(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub LoadAll64_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load344_22(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Sub85_2(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call SubTotal197_24(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function Print64_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext368_27(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Load494_28(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call SubTotal441_20(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub PrintLine64_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal189_20(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call LoadAll415_36(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Load196_26(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub Find64_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub123_24(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call LoadAll193_30(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Total140_32(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function FindNext64_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll286_9(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Add477_3(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call FindNext297_2(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Add64_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total345_19(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call SubTotal304_13(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call AddItem324_37(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub AddItem64_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print245_39(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call SubTotal265_16(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call PrintLine369_36(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function Address64_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine47_22(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call PrintLine33_0(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Sub87_0(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Sub64_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add141_15(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Total344_32(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call FindNext114_29(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub Total64_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add21_39(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Address364_22(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call LoadAll23_20(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function SubTotal64_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext79_28(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call LoadAll223_12(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Total117_31(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Load64_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext117_2(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call AddItem103_30(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Sub225_30(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub LoadAll64_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal162_35(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call AddItem181_36(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Sub272_19(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function Print64_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal179_18(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Sub354_33(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Add167_25(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub PrintLine64_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll377_38(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Print383_21(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call PrintLine200_13(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub Find64_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add190_14(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Address215_27(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Total397_15(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function FindNext64_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total195_37(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Load371_7(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call AddItem406_27(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Add64_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load279_15(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Address14_36(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call SubTotal244_25(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub AddItem64_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print184_28(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Print253_7(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Find437_5(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function Address64_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add375_33(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Sub50_25(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call FindNext152_27(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Sub64_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem279_10(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call SubTotal206_3(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Print371_33(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub Total64_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address203_3(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Total130_30(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Load182_16(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Public Function SubTotal64_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll248_35(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call FindNext183_32(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Sub113_22(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Function
Sub Load64_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add167_1(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call SubTotal81_8(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Address377_33(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
Private Sub LoadAll64_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll140_23(i) ' calls another
    total = total + x * 1 + Counter64
    total = total + x * 2 + Counter64
    total = total + x * 3 + Counter64
    Call Load161_1(i) ' calls another
    total = total + x * 5 + Counter64
    total = total + x * 6 + Counter64
    total = total + x * 7 + Counter64
    Call Total379_9(i) ' calls another
    total = total + x * 9 + Counter64
    total = total + x * 10 + Counter64
    total = total + x * 11 + Counter64
End Sub
