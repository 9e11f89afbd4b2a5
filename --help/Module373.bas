Attribute VB_Name = "Module373"
Option Explicit
Declare Function GetTick373& Lib "kernel32" ()
Global Counter373 As Long
Global Const LIMIT373 = 100 ' upper bound
Private Sub AddItem373_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load272_10(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Find293_29(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call PrintLine146_7(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function Address373_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext351_32(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Find347_11(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call AddItem375_10(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Sub373_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address313_1(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Print413_3(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Print414_14(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub Total373_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total426_10(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call FindNext406_13(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Address127_31(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function SubTotal373_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext428_39(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Load182_16(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call FindNext289_34(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Load373_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add339_21(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Print248_24(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Find257_17(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub LoadAll373_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub129_18(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Sub339_0(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Print458_18(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function Print373_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem426_31(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call SubTotal375_2(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call LoadAll121_18(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub PrintLine373_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll1_18(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call FindNext449_30(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call SubTotal276_17(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub Find373_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine174_27(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call SubTotal53_12(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Find171_31(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function FindNext373_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub113_34(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call AddItem243_10(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Load209_1(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Add373_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total161_11(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Load402_24(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call PrintLine456_33(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub AddItem373_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find210_4(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Sub76_23(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call AddItem142_27(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function Address373_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find105_37(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call PrintLine356_25(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Print275_21(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Sub373_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext59_36(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Sub266_1(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Print470_18(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub Total373_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll116_35(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Print426_14(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call AddItem382_15(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function SubTotal373_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal437_36(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call PrintLine182_7(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Load42_12(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Load373_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal431_18(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Load49_17(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Add35_37(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub LoadAll373_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address336_2(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Sub27_12(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Load477_33(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function Print373_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine494_31(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Print55_25(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Load244_14(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub PrintLine373_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print148_16(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Add361_23(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call SubTotal222_23(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub Find373_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem220_21(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call LoadAll211_0(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Find253_33(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function FindNext373_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine484_5(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call FindNext361_34(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call SubTotal195_14(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Add373_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address151_19(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call LoadAll110_5(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Find406_36(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub AddItem373_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll194_29(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Load372_6(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Load87_3(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function Address373_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem466_39(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Find426_4(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call AddItem70_15(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Sub373_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address183_11(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Find293_29(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call LoadAll158_17(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub Total373_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load42_36(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call FindNext159_8(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Load368_10(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function SubTotal373_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine333_24(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Print288_20(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Find492_22(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Load373_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total403_33(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call PrintLine376_29(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Load18_12(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub LoadAll373_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print151_13(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Total351_13(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Address450_32(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function Print373_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address213_29(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Add322_38(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call PrintLine176_25(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub PrintLine373_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total233_23(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Address223_31(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Add232_8(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub Find373_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub492_27(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call AddItem87_10(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Load212_34(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function FindNext373_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find273_13(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call SubTotal352_25(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call PrintLine265_8(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Add373_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub182_1(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Add100_20(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Address411_23(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub AddItem373_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal75_14(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call AddItem246_31(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call PrintLine14_31(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Public Function Address373_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total24_28(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call Total210_22(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call LoadAll271_24(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Function
Sub Sub373_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem75_22(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call PrintLine304_5(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Total330_34(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
Private Sub Total373_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load375_39(i) ' calls another
    total = total + x * 1 + Counter373
    total = total + x * 2 + Counter373
    total = total + x * 3 + Counter373
    Call LoadAll213_10(i) ' calls another
    total = total + x * 5 + Counter373
    total = total + x * 6 + Counter373
    total = total + x * 7 + Counter373
    Call Address343_31(i) ' calls another
    total = total + x * 9 + Counter373
    total = total + x * 10 + Counter373
    total = total + x * 11 + Counter373
End Sub
