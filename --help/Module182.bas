Attribute VB_Name = "Module182"
Option Explicit
Declare Function GetTick182& Lib "kernel32" ()
Global Counter182 As Long
Global Const LIMIT182 = 100 ' upper bound
Private Sub Address182_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext343_28(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Print450_14(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Add465_3(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Sub182_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add2_34(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Add285_27(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Add107_1(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub Total182_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine105_24(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call LoadAll301_18(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Sub42_21(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub SubTotal182_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print366_14(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call PrintLine471_30(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call PrintLine375_18(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Load182_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem153_16(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call FindNext207_20(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Sub343_20(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub LoadAll182_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address97_1(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Print452_24(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Address176_18(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub Print182_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub112_11(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call FindNext342_29(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Load373_17(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function PrintLine182_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine187_2(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Load229_5(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call AddItem132_1(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub Find182_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem294_7(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Print103_1(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Load1_5(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub FindNext182_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem243_22(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call LoadAll356_23(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call LoadAll407_32(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Add182_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find463_39(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call SubTotal159_38(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Load437_1(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub AddItem182_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load322_32(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Sub462_33(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call PrintLine129_24(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub Address182_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem358_3(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call PrintLine332_13(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Add424_20(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Sub182_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal8_21(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Print256_28(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Total444_28(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub Total182_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal216_5(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Print280_28(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call AddItem461_32(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub SubTotal182_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub415_8(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Total277_27(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call AddItem396_1(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Load182_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total169_3(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Sub398_13(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call SubTotal117_8(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub LoadAll182_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine161_28(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Total75_25(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Address88_34(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub Print182_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total364_36(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call SubTotal448_1(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Load281_13(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function PrintLine182_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find189_25(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Add18_6(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Total272_32(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub Find182_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal112_13(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Total252_28(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call SubTotal248_33(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub FindNext182_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add90_30(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Address489_29(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Print479_21(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Add182_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll314_17(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call AddItem181_24(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Print239_21(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub AddItem182_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add296_16(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Sub390_9(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Address455_27(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub Address182_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem458_11(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Total304_0(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Add232_20(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Sub182_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print297_35(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Load288_18(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call LoadAll261_34(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub Total182_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal232_37(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Load463_23(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call PrintLine406_23(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub SubTotal182_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub183_0(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Print54_2(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Load293_13(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Load182_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find252_34(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Find72_10(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Load342_0(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub LoadAll182_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find34_24(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call FindNext377_18(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call PrintLine211_26(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub Print182_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add69_3(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call SubTotal444_17(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Find389_17(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function PrintLine182_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine214_23(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call SubTotal146_27(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Print78_14(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub Find182_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext55_28(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call FindNext7_16(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call AddItem312_37(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub FindNext182_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine92_37(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call PrintLine363_6(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call LoadAll252_7(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Add182_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total145_3(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Address155_3(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call LoadAll494_29(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub AddItem182_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load54_24(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Add194_22(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call FindNext54_17(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub Address182_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add27_33(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call LoadAll78_1(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call PrintLine220_5(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Public Function Sub182_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find393_1(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Sub30_9(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Total115_33(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Function
Sub Total182_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address169_1(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call LoadAll261_22(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call Address350_12(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
Private Sub SubTotal182_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem259_18(i) ' calls another
    total = total + x * 1 + Counter182
    total = total + x * 2 + Counter182
    total = total + x * 3 + Counter182
    Call Sub179_4(i) ' calls another
    total = total + x * 5 + Counter182
    total = total + x * 6 + Counter182
    total = total + x * 7 + Counter182
    Call LoadAll7_0(i) ' calls another
    total = total + x * 9 + Counter182
    total = total + x * 10 + Counter182
    total = total + x * 11 + Counter182
End Sub
