Attribute VB_Name = "Module37"
Option Explicit
Declare Function GetTick37& Lib "kernel32" ()
Global Counter37 As Long
Global Const LIMIT37 = 100 ' upper bound
Private Sub AddItem37_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal92_9(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call PrintLine347_22(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Total400_24(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function Address37_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total27_25(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Find313_21(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Sub293_34(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Sub37_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine398_19(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Total207_25(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Load383_31(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub Total37_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll9_34(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call PrintLine43_26(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Total95_29(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function SubTotal37_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total236_8(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call SubTotal81_20(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Add93_15(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Load37_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub356_19(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Total469_27(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Address314_12(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub LoadAll37_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find307_15(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call FindNext67_28(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Address430_28(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function Print37_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find484_30(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call AddItem96_1(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call AddItem498_19(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub PrintLine37_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub272_7(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Print246_38(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call SubTotal334_7(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub Find37_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address221_33(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call SubTotal381_20(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Sub471_12(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function FindNext37_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine359_34(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call LoadAll219_28(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Sub189_30(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Add37_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address127_7(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Address201_29(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call SubTotal251_6(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub AddItem37_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load297_33(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call SubTotal377_36(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Find61_33(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function Address37_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print308_12(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Sub60_3(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call SubTotal325_28(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Sub37_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem255_10(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Add393_27(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call SubTotal296_33(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub Total37_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext447_32(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Total108_16(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Load469_5(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function SubTotal37_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext496_7(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call FindNext199_16(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call LoadAll51_4(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Load37_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal322_31(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call FindNext402_29(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Add196_20(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub LoadAll37_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll310_9(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Find129_1(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call FindNext380_15(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function Print37_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load461_1(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Print278_18(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Sub236_31(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub PrintLine37_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem490_27(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Address326_12(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call LoadAll337_18(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub Find37_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub226_5(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call FindNext102_29(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call FindNext198_29(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function FindNext37_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine122_7(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Find369_1(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Address24_38(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Add37_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find33_25(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Print172_16(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call FindNext276_23(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub AddItem37_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub452_19(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call SubTotal149_24(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Find104_2(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function Address37_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll430_21(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Find395_35(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Add451_17(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Sub37_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load17_25(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Load75_27(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Total238_18(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub Total37_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll26_29(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Address104_18(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call PrintLine285_12(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function SubTotal37_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine21_36(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Address395_27(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Sub464_7(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Load37_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load41_25(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Find142_0(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Sub446_13(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub LoadAll37_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem21_4(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Total455_17(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call AddItem475_18(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function Print37_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total254_38(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call FindNext290_33(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Load151_11(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub PrintLine37_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal279_2(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Sub370_5(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Add26_34(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub Find37_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address36_38(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Print410_30(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Load3_3(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function FindNext37_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem377_20(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Total499_21(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Print490_22(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Add37_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find10_36(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call FindNext407_36(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Load179_7(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub AddItem37_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find231_7(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Total171_25(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Find251_11(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Public Function Address37_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub207_24(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Address22_28(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Total325_15(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Function
Sub Sub37_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem20_5(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Find174_16(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call Address379_7(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
Private Sub Total37_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print271_37(i) ' calls another
    total = total + x * 1 + Counter37
    total = total + x * 2 + Counter37
    total = total + x * 3 + Counter37
    Call Sub129_6(i) ' calls another
    total = total + x * 5 + Counter37
    total = total + x * 6 + Counter37
    total = total + x * 7 + Counter37
    Call FindNext371_24(i) ' calls another
    total = total + x * 9 + Counter37
    total = total + x * 10 + Counter37
    total = total + x * 11 + Counter37
End Sub
