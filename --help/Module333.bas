Attribute VB_Name = "Module333"
Option Explicit
Declare Function GetTick333& Lib "kernel32" ()
Global Counter333 As Long
Global Const LIMIT333 = 100 ' upper bound
Private Sub PrintLine333_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print89_39(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call FindNext20_39(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call AddItem105_16(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function Find333_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem50_35(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Print35_33(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call AddItem403_18(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub FindNext333_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total442_6(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call AddItem280_21(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Total398_38(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Add333_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem18_31(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Sub25_26(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Load152_22(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function AddItem333_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find116_38(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Address458_12(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call LoadAll434_29(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub Address333_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print450_26(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call PrintLine149_16(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Print174_26(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Sub333_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal247_34(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call SubTotal50_15(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call PrintLine105_0(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function Total333_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print340_16(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call FindNext256_7(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Sub2_25(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub SubTotal333_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add435_33(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call AddItem175_18(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Find376_18(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Load333_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add255_9(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Address129_5(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Sub486_33(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function LoadAll333_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load165_21(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Print475_1(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Add12_36(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub Print333_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address227_39(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Find81_37(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Total472_36(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub PrintLine333_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal148_13(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Add412_20(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Total288_28(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function Find333_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem493_0(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Total246_10(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Find260_2(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub FindNext333_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load193_17(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Print90_26(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Address230_24(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Add333_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load474_24(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call AddItem170_35(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Address464_18(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function AddItem333_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address237_29(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Sub340_35(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call PrintLine445_8(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub Address333_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem368_29(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call PrintLine164_37(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call SubTotal134_15(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Sub333_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print196_4(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call SubTotal447_38(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call FindNext407_36(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function Total333_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext455_36(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Print97_7(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call LoadAll392_11(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub SubTotal333_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load294_36(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Load76_38(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Load19_11(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Load333_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll269_14(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Address293_33(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Find228_34(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function LoadAll333_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine71_34(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Total309_31(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call LoadAll397_18(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub Print333_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine331_38(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Find341_29(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call FindNext189_26(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub PrintLine333_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total277_39(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Print346_22(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call AddItem102_19(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function Find333_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal95_6(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call AddItem95_38(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Add158_10(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub FindNext333_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total311_29(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call FindNext437_18(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call SubTotal368_33(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Add333_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll146_29(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Address395_3(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Load159_15(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function AddItem333_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll421_30(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call SubTotal108_17(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Address98_0(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub Address333_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine489_24(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call FindNext454_13(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Print374_18(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Sub333_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add227_13(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Add468_12(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Load417_21(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function Total333_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub49_14(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Load312_30(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Add130_38(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub SubTotal333_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem499_6(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call AddItem87_34(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Sub72_27(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Load333_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem427_30(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Find167_35(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Load15_27(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function LoadAll333_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print461_15(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Load76_26(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Address191_3(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub Print333_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine33_36(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Add395_25(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call PrintLine137_28(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub PrintLine333_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal156_5(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Address102_20(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Address446_24(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Public Function Find333_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load316_38(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Print250_34(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call SubTotal234_35(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Function
Sub FindNext333_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total459_25(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call PrintLine33_36(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call Total212_20(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
Private Sub Add333_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext239_24(i) ' calls another
    total = total + x * 1 + Counter333
    total = total + x * 2 + Counter333
    total = total + x * 3 + Counter333
    Call Print258_2(i) ' calls another
    total = total + x * 5 + Counter333
    total = total + x * 6 + Counter333
    total = total + x * 7 + Counter333
    Call AddItem262_15(i) ' calls another
    total = total + x * 9 + Counter333
    total = total + x * 10 + Counter333
    total = total + x * 11 + Counter333
End Sub
