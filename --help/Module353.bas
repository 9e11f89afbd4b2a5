Attribute VB_Name = "Module353"
Option Explicit
Declare Function GetTick353& Lib "kernel32" ()
Global Counter353 As Long
Global Const LIMIT353 = 100 ' upper bound
Private Sub SubTotal353_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load291_15(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call FindNext285_14(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Sub164_7(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Load353_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll20_35(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Address464_6(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Address58_4(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub LoadAll353_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total204_28(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Add331_29(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Address411_35(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub Print353_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print153_11(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Print456_32(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call SubTotal109_4(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function PrintLine353_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll93_34(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Load291_15(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Total19_9(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub Find353_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total361_27(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call AddItem492_13(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call FindNext395_24(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub FindNext353_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll61_30(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Sub51_24(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Add234_6(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Add353_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal265_28(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call PrintLine213_0(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Find456_22(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub AddItem353_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load411_15(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call AddItem72_25(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Total293_23(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub Address353_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load412_26(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Find447_7(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Find45_13(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Sub353_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find107_23(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call SubTotal160_13(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Sub60_3(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub Total353_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext232_19(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Print253_19(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Total52_24(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub SubTotal353_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal28_1(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call FindNext189_2(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call PrintLine423_6(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Load353_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll200_11(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Add303_9(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Address264_26(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub LoadAll353_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load133_5(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Address42_20(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call PrintLine366_3(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub Print353_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load478_20(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Add45_39(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Find202_0(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function PrintLine353_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine306_15(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Sub242_1(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Find381_25(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub Find353_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address350_12(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call SubTotal261_20(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call LoadAll24_7(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub FindNext353_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext34_1(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call FindNext380_27(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call SubTotal9_32(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Add353_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine53_16(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call FindNext498_5(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Load396_18(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub AddItem353_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address68_30(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call FindNext65_6(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Print27_29(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub Address353_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address181_1(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Sub83_28(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Address176_18(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Sub353_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll403_24(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call PrintLine268_5(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Address171_23(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub Total353_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub295_20(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Load72_18(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Total256_0(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub SubTotal353_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal459_26(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Total199_21(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call PrintLine382_35(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Load353_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find334_0(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call PrintLine284_13(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Load63_15(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub LoadAll353_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll425_26(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call AddItem303_10(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call LoadAll144_7(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub Print353_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext210_29(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Sub64_35(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Total156_4(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function PrintLine353_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print115_1(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call PrintLine244_29(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Total302_2(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub Find353_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem402_31(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Sub52_35(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Total463_9(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub FindNext353_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal156_5(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Load219_15(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Address136_10(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Add353_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print417_35(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call SubTotal35_18(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Print233_3(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub AddItem353_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print38_6(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call FindNext82_25(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call SubTotal419_6(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub Address353_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print484_28(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call FindNext143_12(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call PrintLine11_34(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Sub353_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address195_23(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call PrintLine10_23(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call SubTotal205_28(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub Total353_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal122_3(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Load311_31(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call AddItem206_35(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub SubTotal353_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total38_26(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Sub121_26(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Total50_2(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Public Function Load353_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find203_11(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call SubTotal311_6(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Print173_39(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Function
Sub LoadAll353_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem72_25(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call LoadAll211_0(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call Print16_28(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
Private Sub Print353_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal284_21(i) ' calls another
    total = total + x * 1 + Counter353
    total = total + x * 2 + Counter353
    total = total + x * 3 + Counter353
    Call Total120_16(i) ' calls another
    total = total + x * 5 + Counter353
    total = total + x * 6 + Counter353
    total = total + x * 7 + Counter353
    Call SubTotal26_39(i) ' calls another
    total = total + x * 9 + Counter353
    total = total + x * 10 + Counter353
    total = total + x * 11 + Counter353
End Sub
