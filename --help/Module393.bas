Attribute VB_Name = "Module393"
Option Explicit
Declare Function GetTick393& Lib "kernel32" ()
Global Counter393 As Long
Global Const LIMIT393 = 100 ' upper bound
Private Sub PrintLine393_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub125_10(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call PrintLine126_39(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Sub420_15(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function Find393_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add195_9(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call PrintLine153_36(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call AddItem225_28(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub FindNext393_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll367_36(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Print415_37(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call PrintLine469_32(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Add393_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find38_32(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Find26_20(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Sub231_0(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function AddItem393_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find9_37(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Total88_0(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call PrintLine232_5(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub Address393_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine443_34(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Load65_37(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Address463_7(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Sub393_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine36_33(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Address306_8(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Add464_4(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function Total393_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal179_30(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Add227_25(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call AddItem445_36(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub SubTotal393_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add154_38(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Add195_33(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Load391_23(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Load393_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print251_33(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Print125_15(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call PrintLine447_18(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function LoadAll393_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add150_6(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Load85_5(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call AddItem95_26(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub Print393_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total170_2(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call AddItem292_9(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call AddItem480_1(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub PrintLine393_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total199_21(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Sub334_29(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Sub401_22(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function Find393_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub117_18(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Find285_13(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Add487_5(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub FindNext393_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem287_38(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Sub402_9(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call PrintLine76_5(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Add393_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub471_12(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call AddItem476_5(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call PrintLine53_16(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function AddItem393_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine208_5(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call AddItem447_34(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call LoadAll109_18(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub Address393_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine62_31(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Find403_3(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call PrintLine292_17(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Sub393_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem72_25(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call PrintLine283_26(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Find221_17(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function Total393_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total488_32(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Address90_8(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Find237_37(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub SubTotal393_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext223_28(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Add62_10(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Address10_16(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Load393_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find333_1(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Find195_7(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Print487_25(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function LoadAll393_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem431_26(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Find15_31(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Address234_20(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub Print393_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find82_0(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call FindNext443_0(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call AddItem185_8(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub PrintLine393_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add391_17(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call LoadAll489_22(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call SubTotal435_26(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function Find393_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add479_13(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Total429_31(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Load43_35(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub FindNext393_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal475_10(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Add370_26(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Add283_17(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Add393_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add468_24(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call LoadAll259_12(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call FindNext175_4(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function AddItem393_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem400_9(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call SubTotal311_18(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call FindNext357_2(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub Address393_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem41_20(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Find344_14(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call FindNext201_26(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Sub393_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine128_25(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Address224_18(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Find387_31(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function Total393_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print116_0(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call SubTotal373_4(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call SubTotal229_28(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub SubTotal393_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine342_39(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call AddItem87_10(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Address335_3(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Load393_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem169_0(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call LoadAll374_17(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call PrintLine369_0(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function LoadAll393_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem313_0(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Find488_14(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Add373_23(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub Print393_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add17_31(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call LoadAll79_12(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call LoadAll385_30(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub PrintLine393_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem161_20(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call Add3_21(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call SubTotal160_37(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Public Function Find393_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal420_17(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call LoadAll182_5(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Add341_19(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Function
Sub FindNext393_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add351_33(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call SubTotal188_21(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call LoadAll273_22(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
Private Sub Add393_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address190_4(i) ' calls another
    total = total + x * 1 + Counter393
    total = total + x * 2 + Counter393
    total = total + x * 3 + Counter393
    Call AddItem50_11(i) ' calls another
    total = total + x * 5 + Counter393
    total = total + x * 6 + Counter393
    total = total + x * 7 + Counter393
    Call Total47_17(i) ' calls another
    total = total + x * 9 + Counter393
    total = total + x * 10 + Counter393
    total = total + x * 11 + Counter393
End Sub
