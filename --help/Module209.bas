Attribute VB_Name = "Module209"
Option Explicit
Declare Function GetTick209& Lib "kernel32" ()
Global Counter209 As Long
Global Const LIMIT209 = 100 ' upper bound
Private Sub SubTotal209_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub497_10(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Total226_6(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Add357_15(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Load209_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print248_12(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Add354_30(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call LoadAll45_10(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub LoadAll209_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find55_27(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call AddItem33_4(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call FindNext393_14(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub Print209_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print449_27(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Find248_2(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Find348_34(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function PrintLine209_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print488_12(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Sub247_20(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call PrintLine206_31(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub Find209_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find417_13(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call PrintLine208_29(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Load196_2(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub FindNext209_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add81_27(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call SubTotal36_29(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call LoadAll285_34(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Add209_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine165_24(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Find103_15(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Address326_36(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub AddItem209_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine205_20(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Total83_5(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Print319_1(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub Address209_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine95_22(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call LoadAll179_8(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Sub97_14(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Sub209_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll412_3(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Add433_35(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Load330_0(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub Total209_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem143_2(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Load242_4(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Sub443_28(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub SubTotal209_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load86_16(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call FindNext384_23(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call PrintLine73_32(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Load209_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem432_25(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Address454_16(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Address492_38(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub LoadAll209_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub225_30(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call PrintLine114_39(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Total265_39(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub Print209_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address14_36(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Load335_31(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Load280_14(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function PrintLine209_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total28_0(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Total243_37(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call AddItem490_39(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub Find209_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal237_8(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Add433_35(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call SubTotal337_4(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub FindNext209_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add27_9(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Address162_8(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call LoadAll409_30(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Add209_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub165_6(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Load497_37(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Sub338_37(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub AddItem209_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem133_12(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Sub14_25(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Sub440_31(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub Address209_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll28_3(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Add270_18(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call AddItem318_19(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Sub209_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub111_12(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Address476_6(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call LoadAll4_39(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub Total209_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load236_34(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call SubTotal62_3(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Add217_35(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub SubTotal209_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub124_23(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Find123_7(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call FindNext123_20(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Load209_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find469_9(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call PrintLine117_24(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Sub219_36(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub LoadAll209_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub399_12(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Print117_35(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Address61_1(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub Print209_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine48_21(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Total422_26(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call AddItem445_12(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function PrintLine209_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add0_36(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Sub269_34(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call FindNext5_18(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub Find209_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll315_16(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Find278_20(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call PrintLine49_8(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub FindNext209_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub120_15(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call AddItem209_20(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Address453_29(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Add209_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print469_31(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call FindNext224_27(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Print236_24(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub AddItem209_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add190_14(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call SubTotal293_12(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Total379_9(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub Address209_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine84_21(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call SubTotal106_31(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Find245_5(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Sub209_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find9_1(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Print123_5(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Total414_22(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub Total209_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address13_25(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Load314_4(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Print497_15(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub SubTotal209_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total192_16(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Total1_39(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Print92_24(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Public Function Load209_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address390_32(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call AddItem492_37(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Add196_32(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Function
Sub LoadAll209_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total345_31(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call Find9_37(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Add121_11(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
Private Sub Print209_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub218_13(i) ' calls another
    total = total + x * 1 + Counter209
    total = total + x * 2 + Counter209
    total = total + x * 3 + Counter209
    Call FindNext345_2(i) ' calls another
    total = total + x * 5 + Counter209
    total = total + x * 6 + Counter209
    total = total + x * 7 + Counter209
    Call Address454_28(i) ' calls another
    total = total + x * 9 + Counter209
    total = total + x * 10 + Counter209
    total = total + x * 11 + Counter209
End Sub
