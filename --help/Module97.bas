Attribute VB_Name = "Module97"
Option Explicit
Declare Function GetTick97& Lib "kernel32" ()
Global Counter97 As Long
Global Const LIMIT97 = 100 ' upper bound
Private Sub AddItem97_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll133_18(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Add53_31(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call AddItem415_6(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function Address97_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print110_18(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Print307_1(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call FindNext97_22(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Sub97_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total496_0(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Address354_8(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load218_16(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub Total97_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem319_6(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call AddItem334_39(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Print140_0(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function SubTotal97_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext49_34(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Print184_16(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Print498_26(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Load97_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext160_19(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Sub337_26(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call AddItem172_9(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub LoadAll97_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine73_8(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call FindNext249_2(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load310_32(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function Print97_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address427_7(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call FindNext480_23(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Total10_30(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub PrintLine97_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll368_11(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Address328_22(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call SubTotal433_4(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub Find97_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine77_4(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call PrintLine458_7(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call PrintLine137_4(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function FindNext97_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub398_37(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call PrintLine402_15(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load193_17(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Add97_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal250_19(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call PrintLine387_6(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load184_2(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub AddItem97_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print18_2(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call SubTotal486_11(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Print464_12(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function Address97_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine380_25(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call SubTotal70_19(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call LoadAll248_35(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Sub97_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem12_25(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call AddItem238_27(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call PrintLine179_22(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub Total97_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print205_7(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Load383_19(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call FindNext184_31(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function SubTotal97_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub93_18(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call SubTotal421_28(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call LoadAll390_13(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Load97_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find217_33(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call PrintLine136_17(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Sub301_2(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub LoadAll97_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext256_19(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call LoadAll222_1(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load272_10(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function Print97_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal146_15(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Find289_9(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Find393_13(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub PrintLine97_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal412_25(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call PrintLine278_7(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Find384_22(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub Find97_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total69_7(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call LoadAll290_29(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call LoadAll156_7(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function FindNext97_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add441_3(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Address269_21(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Find55_15(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Add97_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add477_3(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call SubTotal345_32(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load90_0(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub AddItem97_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll216_19(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Sub486_33(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Print204_20(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function Address97_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine303_30(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call AddItem377_32(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Address115_31(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Sub97_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine158_31(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Add18_18(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Total113_11(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub Total97_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add57_3(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Load18_24(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Add370_26(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function SubTotal97_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll134_17(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call SubTotal83_18(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call PrintLine175_14(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Load97_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine299_34(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Address491_3(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load143_7(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub LoadAll97_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find5_17(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call PrintLine488_13(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load331_23(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function Print97_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find236_26(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call PrintLine398_31(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Total58_6(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub PrintLine97_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total193_27(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call SubTotal75_14(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Add18_30(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub Find97_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub100_11(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Total470_2(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load129_21(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function FindNext97_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine272_13(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Total112_0(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Address25_25(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Add97_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load467_19(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call AddItem278_35(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call SubTotal15_2(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub AddItem97_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal160_1(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Print358_22(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Print116_0(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Public Function Address97_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address165_5(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Load203_7(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Total89_23(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Function
Sub Sub97_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub400_11(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call Add420_36(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Load414_12(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
Private Sub Total97_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub197_34(i) ' calls another
    total = total + x * 1 + Counter97
    total = total + x * 2 + Counter97
    total = total + x * 3 + Counter97
    Call LoadAll371_32(i) ' calls another
    total = total + x * 5 + Counter97
    total = total + x * 6 + Counter97
    total = total + x * 7 + Counter97
    Call Sub459_24(i) ' calls another
    total = total + x * 9 + Counter97
    total = total + x * 10 + Counter97
    total = total + x * 11 + Counter97
End Sub
