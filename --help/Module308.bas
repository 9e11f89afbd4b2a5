Attribute VB_Name = "Module308"
Option Explicit
Declare Function GetTick308& Lib "kernel32" ()
Global Counter308 As Long
Global Const LIMIT308 = 100 ' upper bound
Private Sub Print308_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll191_8(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call FindNext255_8(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Sub24_3(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function PrintLine308_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find22_24(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call FindNext466_25(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call SubTotal146_15(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub Find308_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal164_33(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Sub79_8(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Add290_22(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub FindNext308_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext39_32(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Load104_10(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call SubTotal398_15(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function Add308_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext146_9(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call SubTotal197_24(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Sub330_33(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub AddItem308_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total373_27(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Address349_25(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Total404_8(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub Address308_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total393_7(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Sub10_29(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Find469_21(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function Sub308_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address402_32(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Load271_23(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call AddItem441_28(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub Total308_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine371_34(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call SubTotal14_3(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Total407_17(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub SubTotal308_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub404_31(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call LoadAll362_5(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Print371_33(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function Load308_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find96_10(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Load265_29(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Print145_31(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub LoadAll308_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find456_22(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Address110_0(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Load270_24(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub Print308_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext231_32(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call LoadAll141_22(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call LoadAll357_10(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function PrintLine308_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext425_30(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call FindNext272_3(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call AddItem444_1(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub Find308_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load365_13(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Sub242_25(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Print470_30(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub FindNext308_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add319_29(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Add267_33(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call SubTotal0_29(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function Add308_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub35_16(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Sub200_31(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Find428_26(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub AddItem308_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address288_26(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Find162_16(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Print27_29(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub Address308_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print298_34(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call SubTotal17_0(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Address283_31(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function Sub308_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext40_31(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call PrintLine213_36(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call FindNext57_26(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub Total308_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub110_13(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call AddItem381_16(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call FindNext277_22(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub SubTotal308_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address318_20(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Add179_37(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Print337_31(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function Load308_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub438_21(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Sub260_31(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Print272_0(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub LoadAll308_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add112_8(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call FindNext430_1(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Total60_28(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub Print308_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add173_7(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call PrintLine455_22(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Address68_18(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function PrintLine308_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find92_38(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Print1_19(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Print499_25(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub Find308_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext456_11(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Sub175_32(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call AddItem153_28(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub FindNext308_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem132_37(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Load65_1(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Sub73_38(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function Add308_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print273_35(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call SubTotal39_2(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Print17_27(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub AddItem308_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll61_6(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call SubTotal448_37(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Load329_37(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub Address308_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address241_1(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call AddItem307_6(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call FindNext178_13(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function Sub308_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine123_6(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call FindNext185_18(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call AddItem436_33(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub Total308_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext244_19(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call SubTotal448_37(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call LoadAll1_6(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub SubTotal308_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address405_5(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Find398_8(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call SubTotal227_30(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function Load308_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print244_16(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Find171_31(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Load312_18(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub LoadAll308_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load150_12(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call PrintLine410_19(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Load79_11(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub Print308_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address421_1(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Add370_38(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call LoadAll355_24(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Public Function PrintLine308_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem62_35(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call PrintLine125_4(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Address159_11(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Function
Sub Find308_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load287_7(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call Total82_6(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call Address249_5(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
Private Sub FindNext308_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine441_0(i) ' calls another
    total = total + x * 1 + Counter308
    total = total + x * 2 + Counter308
    total = total + x * 3 + Counter308
    Call PrintLine498_39(i) ' calls another
    total = total + x * 5 + Counter308
    total = total + x * 6 + Counter308
    total = total + x * 7 + Counter308
    Call LoadAll290_5(i) ' calls another
    total = total + x * 9 + Counter308
    total = total + x * 10 + Counter308
    total = total + x * 11 + Counter308
End Sub
