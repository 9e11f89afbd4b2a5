Attribute VB_Name = "Module129"
Option Explicit
Declare Function GetTick129& Lib "kernel32" ()
Global Counter129 As Long
Global Const LIMIT129 = 100 ' upper bound
Private Sub PrintLine129_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll314_29(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Sub72_39(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Sub159_0(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function Find129_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub386_1(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call AddItem419_14(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call PrintLine69_12(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub FindNext129_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load27_3(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call PrintLine425_16(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Load346_20(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Add129_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load202_20(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Sub120_27(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call FindNext491_24(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function AddItem129_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find108_22(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call PrintLine193_32(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Address198_32(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub Address129_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem102_31(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Add134_10(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Address311_39(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Sub129_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub467_4(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Add467_25(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call PrintLine235_2(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function Total129_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find284_14(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call FindNext335_12(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call FindNext389_18(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub SubTotal129_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine452_1(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call LoadAll27_28(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Load228_18(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Load129_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem481_12(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Print2_6(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Print155_9(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function LoadAll129_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll370_9(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Address302_12(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Sub238_29(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub Print129_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total125_23(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Total351_13(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Find177_1(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub PrintLine129_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total460_0(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Sub159_0(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call PrintLine320_13(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function Find129_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll19_12(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Load375_3(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Sub86_37(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub FindNext129_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine136_17(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Load93_9(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call FindNext490_1(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Add129_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub33_30(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Add494_22(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call LoadAll374_29(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function AddItem129_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total300_28(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Print141_11(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call SubTotal5_0(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub Address129_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem59_38(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Find393_25(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call SubTotal22_7(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Sub129_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load66_12(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Add297_27(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Find95_11(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function Total129_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address22_4(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call AddItem146_35(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Total135_1(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub SubTotal129_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem214_39(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Total456_4(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Total340_12(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Load129_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem96_25(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call SubTotal26_27(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Load120_30(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function LoadAll129_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add272_4(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Find359_35(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Load345_9(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub Print129_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find320_2(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Load332_22(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Find334_12(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub PrintLine129_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address22_4(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Sub124_35(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Find391_39(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function Find129_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal290_27(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Load9_33(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call SubTotal91_10(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub FindNext129_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address215_27(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call FindNext485_6(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Add276_24(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Add129_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal183_14(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call FindNext442_37(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Address187_31(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function AddItem129_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub411_24(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call LoadAll24_19(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Sub398_37(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub Address129_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print99_29(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Print239_21(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Sub486_21(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Sub129_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext267_20(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call LoadAll338_29(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Add52_20(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function Total129_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load485_1(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Add52_8(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call PrintLine414_39(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub SubTotal129_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print384_8(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Load69_33(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Address271_19(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Load129_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll354_1(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call PrintLine196_17(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Sub317_10(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function LoadAll129_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal449_12(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call SubTotal490_19(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call FindNext192_11(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub Print129_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load192_18(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Address236_6(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Load459_15(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub PrintLine129_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address353_21(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Add417_3(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Print199_13(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Public Function Find129_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add109_35(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Add446_34(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Address458_12(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Function
Sub FindNext129_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub255_24(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call FindNext281_30(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call LoadAll153_10(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
Private Sub Add129_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address453_29(i) ' calls another
    total = total + x * 1 + Counter129
    total = total + x * 2 + Counter129
    total = total + x * 3 + Counter129
    Call Sub213_6(i) ' calls another
    total = total + x * 5 + Counter129
    total = total + x * 6 + Counter129
    total = total + x * 7 + Counter129
    Call Sub457_38(i) ' calls another
    total = total + x * 9 + Counter129
    total = total + x * 10 + Counter129
    total = total + x * 11 + Counter129
End Sub
