Attribute VB_Name = "Module89"
Option Explicit
Declare Function GetTick89& Lib "kernel32" ()
Global Counter89 As Long
Global Const LIMIT89 = 100 ' upper bound
Private Sub SubTotal89_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address261_29(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call AddItem9_16(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Sub473_22(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Load89_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext164_27(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call AddItem98_23(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Print390_2(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub LoadAll89_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub236_19(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call AddItem50_11(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call AddItem478_39(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub Print89_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine112_17(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Load492_6(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call FindNext23_24(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function PrintLine89_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print102_26(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call AddItem138_7(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Find369_25(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub Find89_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load405_21(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call LoadAll479_8(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Print191_33(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub FindNext89_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load145_5(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call FindNext21_26(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Find31_15(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Add89_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll413_14(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call LoadAll179_32(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call AddItem247_30(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub AddItem89_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem87_34(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Load231_27(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Address88_34(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub Address89_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll347_20(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Total252_16(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call SubTotal57_20(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Sub89_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print196_4(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call AddItem280_9(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Load430_20(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub Total89_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find270_4(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Address170_0(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Total167_5(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub SubTotal89_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address412_34(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Sub373_38(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Print458_18(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Load89_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total10_30(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Find116_2(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call FindNext10_25(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub LoadAll89_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem361_24(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Sub320_19(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Print74_30(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub Print89_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total290_14(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call LoadAll34_9(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Find98_20(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function PrintLine89_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address115_31(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Load288_30(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Sub127_32(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub Find89_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem433_24(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Print188_24(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call AddItem361_36(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub FindNext89_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll473_2(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Load270_24(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call FindNext237_26(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Add89_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll274_21(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Add276_0(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call LoadAll10_9(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub AddItem89_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll415_24(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call LoadAll436_15(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Load342_24(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub Address89_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find52_30(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Total266_14(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Print188_36(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Sub89_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address475_7(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call SubTotal14_39(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Address248_30(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub Total89_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address144_2(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call LoadAll276_7(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Load297_33(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub SubTotal89_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print368_0(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call SubTotal175_10(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Total179_17(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Load89_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add87_21(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Print10_10(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Address84_38(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub LoadAll89_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total8_8(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Sub141_6(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Sub496_11(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub Print89_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub188_19(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call PrintLine331_38(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call SubTotal379_22(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function PrintLine89_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll286_21(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Find322_12(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Total295_33(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub Find89_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine334_11(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Print257_15(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Load480_18(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub FindNext89_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address460_34(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Sub436_35(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Print311_9(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Add89_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem346_3(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Add212_16(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call PrintLine498_27(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub AddItem89_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print333_11(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Add78_6(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Total190_6(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub Address89_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find6_16(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Add469_35(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Sub18_33(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Sub89_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine86_7(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call FindNext100_19(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call FindNext300_35(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub Total89_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll209_38(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call LoadAll243_28(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Find91_15(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub SubTotal89_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load459_39(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call LoadAll142_9(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call AddItem61_0(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Public Function Load89_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find499_15(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Address123_35(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call FindNext453_26(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Function
Sub LoadAll89_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll327_28(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Total387_37(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Find411_31(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
Private Sub Print89_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total250_6(i) ' calls another
    total = total + x * 1 + Counter89
    total = total + x * 2 + Counter89
    total = total + x * 3 + Counter89
    Call Print248_12(i) ' calls another
    total = total + x * 5 + Counter89
    total = total + x * 6 + Counter89
    total = total + x * 7 + Counter89
    Call Print421_31(i) ' calls another
    total = total + x * 9 + Counter89
    total = total + x * 10 + Counter89
    total = total + x * 11 + Counter89
End Sub
