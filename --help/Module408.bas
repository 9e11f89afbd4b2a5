Attribute VB_Name = "Module408"
Option Explicit
Declare Function GetTick408& Lib "kernel32" ()
Global Counter408 As Long
Global Const LIMIT408 = 100 ' upper bound
Private Sub Add408_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem490_39(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Add376_20(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call SubTotal164_21(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function AddItem408_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print277_19(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call PrintLine344_1(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Print105_11(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub Address408_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal217_16(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call SubTotal150_35(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Total159_37(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Sub408_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem49_24(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Print83_21(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call PrintLine378_27(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function Total408_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext277_10(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Address227_15(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Add208_8(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub SubTotal408_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total224_32(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call FindNext397_10(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call AddItem198_31(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Load408_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext220_19(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Total212_8(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Total86_2(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function LoadAll408_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find169_21(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Sub45_30(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call FindNext274_37(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub Print408_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address17_9(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call SubTotal135_14(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call LoadAll232_15(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub PrintLine408_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll485_26(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Find259_39(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call FindNext361_22(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function Find408_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine61_20(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call FindNext389_30(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Sub481_26(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub FindNext408_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print499_1(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Address107_3(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call LoadAll259_12(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Add408_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext229_34(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call PrintLine200_37(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call LoadAll51_4(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function AddItem408_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal393_8(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Total385_39(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Sub397_14(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub Address408_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print423_5(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call FindNext285_26(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Address493_1(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Sub408_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine234_3(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Sub307_32(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Print364_28(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function Total408_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll154_33(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Find415_15(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Find144_22(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub SubTotal408_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find120_10(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Address360_26(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call LoadAll496_15(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Load408_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total392_32(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call PrintLine123_6(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call AddItem442_15(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function LoadAll408_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub417_6(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Address37_13(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Address496_10(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub Print408_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address380_30(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call SubTotal273_32(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Load29_13(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub PrintLine408_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print371_33(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Load242_4(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Add350_10(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function Find408_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load248_34(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call PrintLine89_28(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Address387_11(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub FindNext408_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find252_34(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call AddItem80_5(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call LoadAll23_20(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Add408_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address340_10(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call PrintLine382_11(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Find321_25(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function AddItem408_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add481_23(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call PrintLine225_36(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Load60_6(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub Address408_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll328_39(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call LoadAll121_6(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Address381_17(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Sub408_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load190_20(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Load492_6(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Sub185_34(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function Total408_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem22_3(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Add410_22(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call AddItem418_3(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub SubTotal408_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print344_0(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Sub495_24(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call PrintLine271_26(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Load408_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub251_4(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call PrintLine299_34(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call SubTotal143_18(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function LoadAll408_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add331_5(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Add157_23(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Add351_9(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub Print408_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext363_32(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Find1_33(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call FindNext250_1(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub PrintLine408_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine352_5(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call SubTotal291_26(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call SubTotal5_0(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function Find408_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub492_27(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call FindNext297_2(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Sub105_30(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub FindNext408_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub114_21(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call FindNext264_35(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Address103_7(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Add408_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine81_24(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call LoadAll159_28(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call FindNext375_20(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Public Function AddItem408_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll111_28(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Sub454_17(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call LoadAll77_2(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Function
Sub Address408_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add363_33(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call Address145_37(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Find469_9(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
Private Sub Sub408_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext464_3(i) ' calls another
    total = total + x * 1 + Counter408
    total = total + x * 2 + Counter408
    total = total + x * 3 + Counter408
    Call LoadAll420_31(i) ' calls another
    total = total + x * 5 + Counter408
    total = total + x * 6 + Counter408
    total = total + x * 7 + Counter408
    Call Total91_21(i) ' calls another
    total = total + x * 9 + Counter408
    total = total + x * 10 + Counter408
    total = total + x * 11 + Counter408
End Sub
