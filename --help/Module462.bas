Attribute VB_Name = "Module462"
Option Explicit
Declare Function GetTick462& Lib "kernel32" ()
Global Counter462 As Long
Global Const LIMIT462 = 100 ' upper bound
Private Sub Load462_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine251_34(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call PrintLine94_23(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Total220_0(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function LoadAll462_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print293_39(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call SubTotal412_13(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Load135_15(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub Print462_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add480_0(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call SubTotal275_30(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Sub446_25(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub PrintLine462_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext56_27(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Total498_10(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Address373_1(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function Find462_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add288_0(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Address354_32(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Load25_17(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub FindNext462_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print486_38(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Find382_12(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call LoadAll255_28(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub Add462_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll415_36(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call PrintLine321_24(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call SubTotal377_36(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function AddItem462_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal329_12(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call FindNext41_30(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Print235_1(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub Address462_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext152_15(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call LoadAll42_25(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call SubTotal289_16(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub Sub462_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem231_34(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call LoadAll236_35(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call AddItem304_9(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function Total462_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine256_29(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Sub368_19(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call PrintLine214_11(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub SubTotal462_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print457_19(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call SubTotal475_10(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call AddItem247_6(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub Load462_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem449_32(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call LoadAll94_21(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call SubTotal383_30(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function LoadAll462_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address191_27(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Address120_38(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call LoadAll447_28(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub Print462_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll132_31(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call FindNext424_7(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call AddItem395_26(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub PrintLine462_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext23_0(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call AddItem28_33(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Add146_22(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function Find462_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll336_19(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Sub168_15(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call LoadAll413_14(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub FindNext462_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total87_1(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Find25_9(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call LoadAll459_16(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub Add462_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext272_39(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Find454_12(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Total170_26(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function AddItem462_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll166_21(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Print264_20(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call AddItem482_23(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub Address462_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext80_15(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call PrintLine257_28(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call LoadAll355_12(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub Sub462_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add155_1(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call PrintLine461_16(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call PrintLine107_34(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function Total462_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext79_16(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Print221_3(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call LoadAll66_1(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub SubTotal462_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal146_3(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call FindNext340_31(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call AddItem499_18(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub Load462_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext75_20(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Add462_18(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call SubTotal333_8(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function LoadAll462_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll460_15(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Print377_27(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call FindNext166_13(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub Print462_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find322_0(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Print195_29(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call LoadAll297_22(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub PrintLine462_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine216_21(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Print301_7(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call FindNext340_31(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function Find462_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address182_0(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Load413_13(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Load48_30(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub FindNext462_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine342_15(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Find73_33(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Find432_10(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub Add462_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll75_16(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Print327_17(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call SubTotal390_35(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function AddItem462_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll85_6(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call AddItem42_19(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Find249_13(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub Address462_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub396_27(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Sub354_21(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Total419_17(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub Sub462_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find481_33(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Print387_17(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Total449_35(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function Total462_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print303_29(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call LoadAll230_29(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Load317_37(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub SubTotal462_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem282_7(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call FindNext250_13(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call SubTotal436_25(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub Load462_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find343_39(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call FindNext323_12(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call LoadAll82_21(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Public Function LoadAll462_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find110_8(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call FindNext400_7(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Add289_23(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Function
Sub Print462_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub308_7(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call Print167_9(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Add242_22(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
Private Sub PrintLine462_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext391_28(i) ' calls another
    total = total + x * 1 + Counter462
    total = total + x * 2 + Counter462
    total = total + x * 3 + Counter462
    Call AddItem1_0(i) ' calls another
    total = total + x * 5 + Counter462
    total = total + x * 6 + Counter462
    total = total + x * 7 + Counter462
    Call Sub121_2(i) ' calls another
    total = total + x * 9 + Counter462
    total = total + x * 10 + Counter462
    total = total + x * 11 + Counter462
End Sub
