Attribute VB_Name = "Module317"
Option Explicit
Declare Function GetTick317& Lib "kernel32" ()
Global Counter317 As Long
Global Const LIMIT317 = 100 ' upper bound
Private Sub SubTotal317_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal338_3(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Load495_15(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call LoadAll356_11(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Load317_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address234_32(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Address158_24(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Find170_8(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub LoadAll317_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub473_34(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Add73_35(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call LoadAll320_11(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub Print317_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add203_1(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call FindNext353_30(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Load485_25(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function PrintLine317_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print292_16(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Total356_32(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Find346_24(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub Find317_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address491_39(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call PrintLine344_1(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Address95_39(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub FindNext317_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext397_10(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Print32_0(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call FindNext199_16(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Add317_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load388_14(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call LoadAll487_12(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Add14_34(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub AddItem317_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total234_10(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call AddItem460_9(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Find129_1(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub Address317_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address395_15(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call LoadAll3_16(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call PrintLine337_20(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Sub317_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem113_8(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call SubTotal14_15(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call FindNext477_26(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub Total317_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal181_4(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call AddItem44_5(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call PrintLine124_17(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub SubTotal317_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find163_15(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Find496_6(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Sub230_37(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Load317_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal293_36(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Load132_30(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call FindNext129_38(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub LoadAll317_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine114_15(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Total251_17(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Load148_14(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub Print317_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load227_31(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Address208_34(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call FindNext231_32(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function PrintLine317_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print419_21(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call FindNext468_23(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call SubTotal449_0(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub Find317_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext360_35(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call PrintLine154_23(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call FindNext261_26(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub FindNext317_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address478_16(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Add449_7(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Add416_4(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Add317_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add83_25(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call PrintLine303_6(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call PrintLine365_4(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub AddItem317_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address408_26(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call PrintLine167_34(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call FindNext452_39(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub Address317_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine436_29(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Load96_6(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Total72_28(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Sub317_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total450_10(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Load231_27(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call LoadAll278_17(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub Total317_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find442_0(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call LoadAll192_19(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call AddItem406_39(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub SubTotal317_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print186_26(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call LoadAll239_8(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Print247_25(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Load317_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total337_3(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Add106_2(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Address135_35(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub LoadAll317_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address131_3(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Total394_18(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Load212_10(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub Print317_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total114_10(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Add9_27(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call SubTotal222_11(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function PrintLine317_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total347_5(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call LoadAll354_1(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call SubTotal110_27(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub Find317_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load65_13(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Total232_12(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Total321_19(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub FindNext317_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total135_1(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Total266_38(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call SubTotal313_16(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Add317_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find30_28(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Load19_35(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Print496_16(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub AddItem317_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add17_19(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Find436_18(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Total211_33(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub Address317_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem193_12(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call PrintLine29_28(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Add260_16(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Sub317_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal64_13(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Total328_24(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Total38_38(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub Total317_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address115_19(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call PrintLine489_36(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Load176_10(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub SubTotal317_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal262_7(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Sub311_4(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Sub316_35(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Public Function Load317_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total53_23(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call LoadAll377_2(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Address272_18(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Function
Sub LoadAll317_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add478_38(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Print250_22(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Sub183_36(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
Private Sub Print317_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine425_16(i) ' calls another
    total = total + x * 1 + Counter317
    total = total + x * 2 + Counter317
    total = total + x * 3 + Counter317
    Call Total134_26(i) ' calls another
    total = total + x * 5 + Counter317
    total = total + x * 6 + Counter317
    total = total + x * 7 + Counter317
    Call Address26_0(i) ' calls another
    total = total + x * 9 + Counter317
    total = total + x * 10 + Counter317
    total = total + x * 11 + Counter317
End Sub
