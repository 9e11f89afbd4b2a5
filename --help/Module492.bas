Attribute VB_Name = "Module492"
Option Explicit
Declare Function GetTick492& Lib "kernel32" ()
Global Counter492 As Long
Global Const LIMIT492 = 100 ' upper bound
Private Sub Add492_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print97_31(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call PrintLine133_8(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call PrintLine132_9(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function AddItem492_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address118_4(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call FindNext225_14(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call LoadAll449_14(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub Address492_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find218_8(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call AddItem198_19(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Total374_26(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Sub492_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find206_32(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Load84_30(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Total263_17(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function Total492_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load389_37(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Load280_2(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call AddItem102_31(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub SubTotal492_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find71_11(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call AddItem381_4(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Load93_9(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Load492_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print426_2(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call PrintLine441_0(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Total30_22(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function LoadAll492_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load54_24(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call FindNext58_25(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call FindNext321_38(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub Print492_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address416_30(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Load164_10(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call FindNext133_22(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub PrintLine492_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal13_28(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Add194_10(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call SubTotal247_22(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function Find492_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find312_22(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Add25_35(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Add97_35(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub FindNext492_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem158_11(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call PrintLine369_24(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Total247_21(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Add492_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address369_29(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Print453_23(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call FindNext28_7(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function AddItem492_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find30_16(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Address492_38(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Print391_13(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub Address492_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total90_34(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call LoadAll319_36(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call AddItem77_8(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Sub492_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address184_10(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Find420_10(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Load88_14(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function Total492_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem431_14(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Load217_29(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call LoadAll180_19(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub SubTotal492_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total206_2(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Sub356_19(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Total477_7(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Load492_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine38_19(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call SubTotal478_7(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Add66_30(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function LoadAll492_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext481_10(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call PrintLine204_21(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call AddItem444_1(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub Print492_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address126_20(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call PrintLine83_10(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call LoadAll97_6(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub PrintLine492_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine412_29(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call SubTotal347_6(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Load488_10(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function Find492_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add25_23(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Total78_22(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call AddItem238_39(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub FindNext492_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine212_1(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call SubTotal290_3(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Find23_35(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Add492_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext180_23(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Print431_21(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call AddItem350_35(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function AddItem492_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address431_15(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Load367_23(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Find0_10(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub Address492_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print402_26(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Add362_34(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Address237_17(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Sub492_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine139_38(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Sub43_8(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Total61_27(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function Total492_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem383_14(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Print487_1(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Address306_32(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub SubTotal492_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load0_18(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call FindNext130_37(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call SubTotal45_20(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Load492_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine54_15(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Print349_19(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Add207_9(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function LoadAll492_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem359_26(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call SubTotal57_8(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call LoadAll269_14(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub Print492_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total205_39(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Total247_9(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call SubTotal57_20(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub PrintLine492_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total141_31(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call PrintLine259_2(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Sub306_21(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function Find492_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add385_35(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Sub291_36(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Find187_27(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub FindNext492_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print207_5(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Add395_37(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call LoadAll132_19(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Add492_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load481_17(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call Print440_0(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call FindNext11_12(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Public Function AddItem492_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print40_16(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call SubTotal332_9(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call FindNext321_38(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Function
Sub Address492_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub413_10(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call PrintLine332_37(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Print485_3(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
Private Sub Sub492_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print221_15(i) ' calls another
    total = total + x * 1 + Counter492
    total = total + x * 2 + Counter492
    total = total + x * 3 + Counter492
    Call LoadAll402_13(i) ' calls another
    total = total + x * 5 + Counter492
    total = total + x * 6 + Counter492
    total = total + x * 7 + Counter492
    Call Print80_36(i) ' calls another
    total = total + x * 9 + Counter492
    total = total + x * 10 + Counter492
    total = total + x * 11 + Counter492
End Sub
