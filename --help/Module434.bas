Attribute VB_Name = "Module434"
Option Explicit
Declare Function GetTick434& Lib "kernel32" ()
Global Counter434 As Long
Global Const LIMIT434 = 100 ' upper bound
Private Sub Address434_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll471_4(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Find119_35(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call FindNext142_25(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Sub434_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address54_20(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Load358_8(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Print275_21(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub Total434_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load309_21(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call PrintLine294_15(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call SubTotal477_32(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub SubTotal434_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load10_20(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call AddItem492_13(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Find354_16(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Load434_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find391_3(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Load428_34(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Add405_27(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub LoadAll434_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total54_34(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Find359_35(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Print53_15(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub Print434_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total103_33(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Print220_16(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Total12_16(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function PrintLine434_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add350_34(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call AddItem358_27(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Sub21_18(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub Find434_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal144_5(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Print395_9(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Sub252_27(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub FindNext434_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext305_6(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Load244_38(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call FindNext259_4(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Add434_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal3_26(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Print402_14(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Add324_12(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub AddItem434_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load412_26(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Find63_7(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Total307_21(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub Address434_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load496_2(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Find94_0(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Find121_9(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Sub434_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print99_29(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Address203_3(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call FindNext293_30(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub Total434_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub331_32(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Address311_39(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call AddItem67_6(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub SubTotal434_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal14_39(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call PrintLine175_26(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call PrintLine194_19(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Load434_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext335_24(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call AddItem195_34(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Print138_2(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub LoadAll434_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub19_8(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Print408_8(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Add398_10(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub Print434_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine167_10(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Print495_29(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Load406_20(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function PrintLine434_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem374_23(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Load235_11(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Find127_15(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub Find434_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load349_17(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Total276_28(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call PrintLine313_8(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub FindNext434_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address35_3(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Address266_0(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Total40_12(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Add434_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem133_12(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Sub226_29(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Print269_39(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub AddItem434_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add409_23(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Add92_16(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call LoadAll162_25(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub Address434_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll12_31(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call LoadAll457_6(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call LoadAll373_6(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Sub434_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find7_39(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Load39_27(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call LoadAll134_5(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub Total434_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print499_37(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Print128_24(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call SubTotal494_39(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub SubTotal434_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext376_19(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Add481_35(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call FindNext337_34(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Load434_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address154_28(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Print405_23(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Print175_25(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub LoadAll434_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine229_32(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Total167_29(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call SubTotal498_23(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub Print434_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address12_26(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call LoadAll196_15(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call SubTotal256_37(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function PrintLine434_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext161_30(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call SubTotal329_12(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call FindNext113_6(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub Find434_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total221_35(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Address2_36(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Add271_5(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub FindNext434_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal281_12(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Add106_26(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call PrintLine55_38(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Add434_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address156_2(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Sub49_26(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Address437_9(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub AddItem434_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal132_29(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call FindNext430_1(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call Find473_5(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub Address434_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total300_28(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call LoadAll104_11(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call PrintLine88_17(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Public Function Sub434_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub366_33(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Find84_34(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call SubTotal28_25(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Function
Sub Total434_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total42_22(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Print112_4(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call SubTotal304_1(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
Private Sub SubTotal434_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address57_29(i) ' calls another
    total = total + x * 1 + Counter434
    total = total + x * 2 + Counter434
    total = total + x * 3 + Counter434
    Call Total486_22(i) ' calls another
    total = total + x * 5 + Counter434
    total = total + x * 6 + Counter434
    total = total + x * 7 + Counter434
    Call SubTotal91_34(i) ' calls another
    total = total + x * 9 + Counter434
    total = total + x * 10 + Counter434
    total = total + x * 11 + Counter434
End Sub
