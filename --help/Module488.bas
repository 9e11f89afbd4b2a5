Attribute VB_Name = "Module488"
Option Explicit
Declare Function GetTick488& Lib "kernel32" ()
Global Counter488 As Long
Global Const LIMIT488 = 100 ' upper bound
Private Sub Print488_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address314_0(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Load294_24(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call SubTotal393_20(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function PrintLine488_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address224_6(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call AddItem398_35(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Find88_18(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub Find488_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll43_0(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call SubTotal58_7(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call PrintLine33_0(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub FindNext488_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find351_31(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call AddItem103_18(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Print303_29(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function Add488_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load367_35(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Load10_8(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Total193_3(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub AddItem488_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine119_10(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call SubTotal184_13(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Add428_28(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub Address488_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find295_3(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call SubTotal343_10(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Address87_11(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function Sub488_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal198_11(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Address425_21(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call FindNext47_24(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub Total488_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext390_17(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call SubTotal265_16(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call FindNext117_14(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub SubTotal488_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem177_16(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Print165_23(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call FindNext313_22(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function Load488_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load480_18(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call SubTotal320_9(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Sub289_14(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub LoadAll488_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext436_19(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call LoadAll384_7(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call AddItem312_13(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub Print488_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub136_23(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Total99_25(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call AddItem39_34(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function PrintLine488_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext380_3(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Add0_0(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call FindNext439_28(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub Find488_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext137_30(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call FindNext231_32(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call FindNext147_32(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub FindNext488_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total81_19(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call FindNext297_2(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call FindNext115_16(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function Add488_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print180_32(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Load464_22(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Find322_12(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub AddItem488_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total202_30(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call LoadAll279_28(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call LoadAll436_15(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub Address488_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll66_37(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Print421_31(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Sub17_10(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function Sub488_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine80_37(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Add197_7(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call SubTotal280_13(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub Total488_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll145_30(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call FindNext375_20(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call SubTotal382_19(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub SubTotal488_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine479_22(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Print108_8(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Load15_39(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function Load488_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal107_30(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Find52_6(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Add232_20(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub LoadAll488_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load443_31(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Total344_8(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call PrintLine93_36(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub Print488_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem287_2(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Sub217_14(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Print103_37(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function PrintLine488_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal189_32(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Load256_2(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Add97_35(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub Find488_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address194_24(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Print36_8(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call LoadAll272_35(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub FindNext488_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub96_3(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call SubTotal305_24(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call FindNext31_4(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function Add488_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load149_1(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call LoadAll106_33(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call SubTotal202_7(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub AddItem488_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem295_6(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Find374_20(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call LoadAll463_0(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub Address488_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find201_25(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Address444_14(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call AddItem2_11(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function Sub488_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext401_30(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Print372_32(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Add274_14(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub Total488_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll189_34(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Print417_23(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Address135_23(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub SubTotal488_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal286_31(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call FindNext494_33(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call PrintLine26_19(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function Load488_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load98_4(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Add438_6(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call AddItem376_9(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub LoadAll488_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address253_37(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Total358_6(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call FindNext391_4(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub Print488_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total468_16(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call FindNext27_8(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Add34_14(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Public Function PrintLine488_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address348_14(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call SubTotal396_17(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Sub97_14(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Function
Sub Find488_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total320_32(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Print479_21(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call Address198_8(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
Private Sub FindNext488_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem243_22(i) ' calls another
    total = total + x * 1 + Counter488
    total = total + x * 2 + Counter488
    total = total + x * 3 + Counter488
    Call Print163_37(i) ' calls another
    total = total + x * 5 + Counter488
    total = total + x * 6 + Counter488
    total = total + x * 7 + Counter488
    Call FindNext291_8(i) ' calls another
    total = total + x * 9 + Counter488
    total = total + x * 10 + Counter488
    total = total + x * 11 + Counter488
End Sub
