Attribute VB_Name = "Module239"
Option Explicit
Declare Function GetTick239& Lib "kernel32" ()
Global Counter239 As Long
Global Const LIMIT239 = 100 ' upper bound
Private Sub FindNext239_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub92_31(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Add83_25(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Load75_15(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Add239_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load362_28(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call SubTotal244_1(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Address441_17(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub AddItem239_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub311_28(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call AddItem272_17(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Total227_29(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub Address239_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal189_32(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call FindNext400_31(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Add26_34(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Sub239_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll365_2(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call LoadAll362_29(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Add215_1(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub Total239_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext139_16(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call LoadAll112_3(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Find415_3(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub SubTotal239_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print385_31(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Find319_3(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Total326_26(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Load239_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem180_25(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Sub470_37(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Load337_29(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub LoadAll239_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load199_35(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Sub45_6(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Add301_23(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub Print239_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find269_5(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Total410_14(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Find194_8(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function PrintLine239_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine359_34(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Sub315_24(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Find245_17(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub Find239_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address483_23(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Find300_34(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call FindNext418_25(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub FindNext239_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total355_33(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call PrintLine178_11(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Sub165_18(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Add239_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal461_12(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call AddItem385_36(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Find350_20(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub AddItem239_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem443_14(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Total78_10(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Address448_34(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub Address239_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem101_20(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call FindNext380_15(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Add465_27(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Sub239_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext473_6(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Sub117_6(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Print183_29(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub Total239_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub57_18(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call FindNext396_23(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call LoadAll172_39(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub SubTotal239_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem289_0(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call SubTotal98_39(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Add325_11(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Load239_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll224_35(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Sub433_14(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call PrintLine187_2(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub LoadAll239_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal484_1(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call AddItem432_25(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Find5_5(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub Print239_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add114_30(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Find414_28(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Load37_29(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function PrintLine239_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load221_13(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Total250_18(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Load366_24(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub Find239_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total478_6(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call AddItem409_36(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call SubTotal84_17(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub FindNext239_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address251_27(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Print468_8(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call LoadAll353_38(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Add239_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll3_4(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call FindNext167_0(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Print409_19(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub AddItem239_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add0_12(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Add132_24(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Total6_22(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub Address239_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal114_11(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call PrintLine133_20(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call FindNext138_5(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Sub239_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem187_6(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Sub35_4(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Sub73_26(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub Total239_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem388_33(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call PrintLine354_15(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call LoadAll371_8(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub SubTotal239_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem93_4(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call AddItem80_17(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call SubTotal477_20(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Load239_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext473_30(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call PrintLine432_9(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Sub239_16(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub LoadAll239_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find182_20(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Print294_2(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call PrintLine459_18(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub Print239_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem14_23(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call SubTotal123_38(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call PrintLine23_34(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function PrintLine239_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem8_5(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call PrintLine308_13(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Total224_8(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub Find239_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find75_19(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Total493_27(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Find373_33(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub FindNext239_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem388_21(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Add12_12(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Print75_29(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Public Function Add239_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine366_27(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call FindNext337_22(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Add54_6(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Function
Sub AddItem239_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem349_0(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Load251_7(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call Address412_22(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
Private Sub Address239_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext66_5(i) ' calls another
    total = total + x * 1 + Counter239
    total = total + x * 2 + Counter239
    total = total + x * 3 + Counter239
    Call Sub475_8(i) ' calls another
    total = total + x * 5 + Counter239
    total = total + x * 6 + Counter239
    total = total + x * 7 + Counter239
    Call PrintLine301_20(i) ' calls another
    total = total + x * 9 + Counter239
    total = total + x * 10 + Counter239
    total = total + x * 11 + Counter239
End Sub
