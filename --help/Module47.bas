Attribute VB_Name = "Module47"
Option Explicit
Declare Function GetTick47& Lib "kernel32" ()
Global Counter47 As Long
Global Const LIMIT47 = 100 ' upper bound
Private Sub FindNext47_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext136_7(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call AddItem460_33(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call AddItem116_29(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Add47_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem225_28(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Load339_39(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call SubTotal338_27(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub AddItem47_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find216_10(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Print162_14(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Find345_37(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub Address47_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub224_19(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Load359_31(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Total362_38(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Sub47_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine476_1(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Print303_5(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Add365_31(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub Total47_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub13_26(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call PrintLine476_25(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call AddItem98_11(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub SubTotal47_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address135_35(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Load379_23(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Total27_25(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Load47_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address327_11(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Add182_22(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call SubTotal373_4(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub LoadAll47_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine215_10(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Print45_23(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call FindNext123_8(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub Print47_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address10_28(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Sub330_21(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call AddItem479_38(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function PrintLine47_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address471_23(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Find124_6(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call LoadAll29_14(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub Find47_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address306_8(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Find160_30(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call PrintLine158_7(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub FindNext47_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem469_36(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Address307_31(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Print271_13(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Add47_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine415_26(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Total141_19(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Sub399_24(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub AddItem47_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load345_33(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call SubTotal174_35(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Print371_21(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub Address47_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll427_0(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call LoadAll199_0(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call LoadAll114_37(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Sub47_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem381_28(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Total301_15(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Print451_13(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub Total47_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add285_15(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Load4_26(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Address213_5(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub SubTotal47_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load42_12(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Sub7_20(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call PrintLine257_16(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Load47_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext355_4(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Print20_12(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Find30_28(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub LoadAll47_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub207_12(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Address379_7(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Print415_25(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub Print47_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal424_1(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call AddItem480_25(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Total386_26(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function PrintLine47_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub444_27(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call SubTotal284_9(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Print108_8(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub Find47_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub241_38(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Find50_20(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call FindNext24_11(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub FindNext47_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine33_36(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call SubTotal380_21(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Address312_26(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Add47_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address380_6(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Load195_3(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call SubTotal170_3(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub AddItem47_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext15_32(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call PrintLine31_14(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Add240_12(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub Address47_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll384_31(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Find430_12(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Address171_23(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Sub47_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine409_8(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call SubTotal29_24(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Total352_24(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub Total47_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub48_39(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Print325_31(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Load77_13(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub SubTotal47_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem119_2(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Add408_24(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Load6_24(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Load47_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add334_26(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Print386_18(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call LoadAll329_14(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub LoadAll47_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem323_14(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call PrintLine0_9(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call SubTotal156_5(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub Print47_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine294_27(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call LoadAll13_6(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call PrintLine326_31(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function PrintLine47_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem338_11(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Load162_36(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call AddItem127_6(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub Find47_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub5_22(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Address190_4(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call PrintLine80_25(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub FindNext47_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll72_19(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Load53_37(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Add348_24(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Public Function Add47_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find66_16(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call LoadAll115_0(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call FindNext150_5(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Function
Sub AddItem47_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add59_25(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Find201_37(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call SubTotal419_18(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
Private Sub Address47_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub77_34(i) ' calls another
    total = total + x * 1 + Counter47
    total = total + x * 2 + Counter47
    total = total + x * 3 + Counter47
    Call Total169_39(i) ' calls another
    total = total + x * 5 + Counter47
    total = total + x * 6 + Counter47
    total = total + x * 7 + Counter47
    Call Load457_17(i) ' calls another
    total = total + x * 9 + Counter47
    total = total + x * 10 + Counter47
    total = total + x * 11 + Counter47
End Sub
