Attribute VB_Name = "Module447"
Option Explicit
Declare Function GetTick447& Lib "kernel32" ()
Global Counter447 As Long
Global Const LIMIT447 = 100 ' upper bound
Private Sub Sub447_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print166_22(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Load98_28(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call FindNext381_26(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function Total447_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext69_38(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Print176_12(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call FindNext190_25(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub SubTotal447_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal129_20(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Print78_14(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call SubTotal456_29(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Load447_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub296_7(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Load129_9(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Find435_31(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function LoadAll447_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print432_20(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call SubTotal404_21(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Add0_12(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub Print447_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext377_18(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call LoadAll64_3(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call LoadAll286_9(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub PrintLine447_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub35_28(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Find123_19(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Print448_16(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function Find447_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext232_19(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Load75_27(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Total73_15(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub FindNext447_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print403_37(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call LoadAll279_16(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Add481_11(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Add447_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll140_23(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Total202_18(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call PrintLine284_25(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function AddItem447_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find121_21(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Find131_35(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Load8_34(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub Address447_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub189_18(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Address479_3(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call PrintLine297_12(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Sub447_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address89_9(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Sub156_27(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call SubTotal139_34(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function Total447_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address161_9(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Print308_0(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Address363_11(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub SubTotal447_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print268_28(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Print114_2(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Find36_10(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Load447_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address404_30(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call LoadAll114_25(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Print110_30(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function LoadAll447_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add452_4(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Print157_31(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call LoadAll144_7(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub Print447_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal27_38(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call SubTotal262_7(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call AddItem124_21(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub PrintLine447_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total238_18(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Add405_3(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call PrintLine373_32(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function Find447_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total374_2(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call SubTotal497_12(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Sub461_34(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub FindNext447_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem158_11(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call FindNext287_36(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call AddItem100_33(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Add447_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load351_3(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Address46_16(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Add381_3(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function AddItem447_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll200_11(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Sub408_3(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Total15_25(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub Address447_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal381_20(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Address422_12(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Find107_11(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Sub447_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine371_34(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Find388_30(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Total43_33(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function Total447_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll207_28(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call PrintLine401_4(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Address71_15(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub SubTotal447_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext151_16(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Address199_19(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Load156_30(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Load447_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total297_7(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Total241_27(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Add75_21(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function LoadAll447_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal79_10(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call LoadAll234_25(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call FindNext240_23(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub Print447_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal100_13(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call AddItem143_2(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Sub116_7(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub PrintLine447_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add450_30(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Sub268_35(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Total387_37(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function Find447_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total312_28(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call LoadAll233_14(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Address172_34(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub FindNext447_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal366_11(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Address9_5(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call FindNext499_28(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Add447_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext375_8(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call LoadAll396_19(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call FindNext161_6(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function AddItem447_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print13_19(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call PrintLine439_14(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Add47_25(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub Address447_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add359_25(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Load351_15(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call Total261_31(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Sub447_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find405_13(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call SubTotal449_0(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call SubTotal50_3(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Public Function Total447_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total461_23(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call PrintLine186_39(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call LoadAll338_5(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Function
Sub SubTotal447_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll488_35(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Add63_21(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call AddItem339_22(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
Private Sub Load447_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem144_37(i) ' calls another
    total = total + x * 1 + Counter447
    total = total + x * 2 + Counter447
    total = total + x * 3 + Counter447
    Call Load436_14(i) ' calls another
    total = total + x * 5 + Counter447
    total = total + x * 6 + Counter447
    total = total + x * 7 + Counter447
    Call AddItem299_14(i) ' calls another
    total = total + x * 9 + Counter447
    total = total + x * 10 + Counter447
    total = total + x * 11 + Counter447
End Sub
