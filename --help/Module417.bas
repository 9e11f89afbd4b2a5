Attribute VB_Name = "Module417"
Option Explicit
Declare Function GetTick417& Lib "kernel32" ()
Global Counter417 As Long
Global Const LIMIT417 = 100 ' upper bound
Private Sub PrintLine417_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add498_30(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call SubTotal147_38(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Sub158_1(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function Find417_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find309_13(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Add185_31(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Load256_14(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub FindNext417_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub200_31(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call PrintLine295_2(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Total456_16(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Add417_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address440_30(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call SubTotal8_33(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Address92_6(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function AddItem417_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext463_4(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call FindNext156_23(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Find33_25(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub Address417_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total286_6(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Print45_11(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call FindNext255_8(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Sub417_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total72_16(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Find439_27(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Load371_7(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function Total417_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll470_29(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Print34_22(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call SubTotal15_38(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub SubTotal417_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load263_31(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Print330_38(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Find430_36(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Load417_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add70_38(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Find8_14(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Total84_16(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function LoadAll417_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find35_11(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Load109_29(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call SubTotal185_36(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub Print417_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext85_22(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call AddItem157_12(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Sub448_11(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub PrintLine417_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print172_16(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call PrintLine135_18(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Sub11_28(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function Find417_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext278_21(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Total213_19(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Address425_33(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub FindNext417_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add240_0(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Load491_19(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Add257_7(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Add417_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add269_31(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Find382_0(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Load120_30(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function AddItem417_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal358_31(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call LoadAll57_34(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call SubTotal440_9(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub Address417_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal455_30(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call SubTotal464_21(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call SubTotal369_32(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Sub417_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub16_23(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call LoadAll390_25(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call AddItem464_29(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function Total417_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem87_22(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call SubTotal0_17(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Add237_3(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub SubTotal417_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load429_21(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call SubTotal166_7(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call LoadAll174_25(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Load417_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal102_23(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call FindNext439_16(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call PrintLine268_29(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function LoadAll417_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print411_17(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call LoadAll133_6(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Find381_1(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub Print417_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total468_4(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Find429_1(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call LoadAll474_13(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub PrintLine417_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total458_2(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Load339_27(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Total211_21(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function Find417_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem43_30(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call FindNext120_23(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Total425_35(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub FindNext417_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub192_39(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Find496_6(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call AddItem211_30(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Add417_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load233_1(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call PrintLine180_33(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Load433_29(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function AddItem417_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find226_0(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Find241_21(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Total385_3(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub Address417_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine104_1(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Find442_12(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call SubTotal349_4(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Sub417_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal156_5(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call PrintLine284_1(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Address233_33(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function Total417_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print460_16(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call LoadAll414_25(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call AddItem311_2(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub SubTotal417_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address97_13(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call SubTotal165_20(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Total487_9(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Load417_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find248_38(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call FindNext124_31(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call SubTotal407_18(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function LoadAll417_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find404_2(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call FindNext371_24(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Load303_3(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub Print417_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total216_4(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Add153_3(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Find473_29(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub PrintLine417_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll52_39(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Total3_37(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call Address294_8(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Public Function Find417_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add395_1(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call PrintLine295_2(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call PrintLine110_7(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Function
Sub FindNext417_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext478_37(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call Print423_5(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call SubTotal275_30(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
Private Sub Add417_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub183_36(i) ' calls another
    total = total + x * 1 + Counter417
    total = total + x * 2 + Counter417
    total = total + x * 3 + Counter417
    Call PrintLine153_36(i) ' calls another
    total = total + x * 5 + Counter417
    total = total + x * 6 + Counter417
    total = total + x * 7 + Counter417
    Call PrintLine472_5(i) ' calls another
    total = total + x * 9 + Counter417
    total = total + x * 10 + Counter417
    total = total + x * 11 + Counter417
End Sub
