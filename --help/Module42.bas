Attribute VB_Name = "Module42"
Option Explicit
Declare Function GetTick42& Lib "kernel32" ()
Global Counter42 As Long
Global Const LIMIT42 = 100 ' upper bound
Private Sub Load42_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address400_10(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Print486_14(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call LoadAll220_39(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function LoadAll42_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine100_29(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Print43_37(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call FindNext426_17(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub Print42_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll51_28(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Add398_34(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Sub72_39(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub PrintLine42_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal127_22(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Load123_3(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Sub226_17(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function Find42_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find259_27(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Sub169_38(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Print206_6(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub FindNext42_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find170_32(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Add410_22(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call LoadAll117_10(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub Add42_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext305_6(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Address174_20(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call FindNext197_6(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function AddItem42_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address445_37(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Print470_6(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call AddItem263_38(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub Address42_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal195_14(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Total465_19(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Address149_33(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub Sub42_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total155_29(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Load408_30(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Add2_10(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function Total42_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load61_5(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Print83_21(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call SubTotal105_20(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub SubTotal42_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem256_21(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Load132_6(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Find130_12(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub Load42_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address479_39(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Sub470_37(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call FindNext12_35(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function LoadAll42_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load380_22(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Address26_36(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Total301_3(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub Print42_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem26_35(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Address331_31(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Total373_3(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub PrintLine42_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll379_36(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Find438_16(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Load60_30(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function Find42_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub241_26(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Find11_11(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Print338_6(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub FindNext42_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total359_5(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call PrintLine313_32(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Load161_1(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub Add42_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find421_21(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Address233_33(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call AddItem400_9(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function AddItem42_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem77_20(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Print72_8(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call FindNext12_23(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub Address42_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address312_38(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call SubTotal433_4(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Total217_3(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub Sub42_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext30_17(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Load253_17(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call PrintLine460_17(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function Total42_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add408_24(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call AddItem266_11(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Load125_25(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub SubTotal42_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print321_23(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call LoadAll349_30(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Address85_1(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub Load42_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub384_39(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Sub103_32(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call FindNext228_11(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function LoadAll42_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total225_31(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call SubTotal65_0(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Total69_7(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub Print42_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine113_28(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Find270_4(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call FindNext70_13(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub PrintLine42_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll166_9(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Print214_10(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Print442_22(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function Find42_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print136_16(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Find491_11(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call LoadAll410_29(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub FindNext42_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address245_21(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Add484_8(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call FindNext278_21(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub Add42_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find79_27(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call SubTotal4_13(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Total164_20(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function AddItem42_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll340_27(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Load338_28(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Total279_37(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub Address42_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find378_28(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Address494_36(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Add6_18(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub Sub42_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add88_8(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call PrintLine440_1(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Add299_37(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function Total42_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print157_19(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call PrintLine366_27(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call LoadAll453_34(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub SubTotal42_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load352_38(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call PrintLine99_30(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Load96_18(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub Load42_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll369_10(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Address158_0(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call SubTotal460_37(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Public Function LoadAll42_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find415_27(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call Find422_32(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Sub480_27(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Function
Sub Print42_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find239_35(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call FindNext91_16(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call FindNext431_12(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
Private Sub PrintLine42_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub87_0(i) ' calls another
    total = total + x * 1 + Counter42
    total = total + x * 2 + Counter42
    total = total + x * 3 + Counter42
    Call FindNext243_8(i) ' calls another
    total = total + x * 5 + Counter42
    total = total + x * 6 + Counter42
    total = total + x * 7 + Counter42
    Call Add201_3(i) ' calls another
    total = total + x * 9 + Counter42
    total = total + x * 10 + Counter42
    total = total + x * 11 + Counter42
End Sub
