Attribute VB_Name = "Module134"
Option Explicit
Declare Function GetTick134& Lib "kernel32" ()
Global Counter134 As Long
Global Const LIMIT134 = 100 ' upper bound
Private Sub Address134_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print480_32(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Add137_31(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Load173_25(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Sub134_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal147_26(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Load467_31(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Load279_27(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub Total134_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem413_32(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call FindNext178_1(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call LoadAll422_17(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub SubTotal134_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub14_13(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Total499_9(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call AddItem113_8(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Load134_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine273_36(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Find107_11(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Load266_28(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub LoadAll134_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal282_35(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call SubTotal105_8(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call PrintLine187_26(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub Print134_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal102_23(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Find499_27(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call AddItem223_6(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function PrintLine134_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add108_12(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Print14_6(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Print387_17(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub Find134_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address408_2(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Load339_39(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Add207_9(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub FindNext134_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub189_18(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call FindNext28_7(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call FindNext403_16(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Add134_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add99_33(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call SubTotal368_21(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call LoadAll286_9(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub AddItem134_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total277_27(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Load161_13(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call PrintLine307_2(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub Address134_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find487_39(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Print349_19(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call PrintLine200_25(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Sub134_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine322_23(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Add102_6(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call PrintLine453_24(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub Total134_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load462_0(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Add184_32(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call FindNext137_18(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub SubTotal134_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext50_9(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Address55_7(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Add2_22(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Load134_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address94_16(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Add485_7(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Address261_29(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub LoadAll134_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find171_7(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call FindNext311_24(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Sub391_8(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub Print134_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add220_20(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Address30_8(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Total168_4(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function PrintLine134_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext323_0(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Sub19_32(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call PrintLine279_30(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub Find134_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total99_1(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Add246_30(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call AddItem370_15(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub FindNext134_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub373_26(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Find78_16(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call AddItem201_28(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Add134_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address140_18(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Total329_35(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Find171_7(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub AddItem134_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address394_4(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Address272_6(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call PrintLine388_5(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub Address134_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext288_23(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Sub69_30(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call PrintLine11_10(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Sub134_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal86_39(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call LoadAll490_21(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Print485_3(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub Total134_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub404_19(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Total128_8(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call AddItem478_27(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub SubTotal134_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address158_36(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Load109_5(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Load353_37(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Load134_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add384_24(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call LoadAll393_22(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call FindNext190_25(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub LoadAll134_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total302_26(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Sub95_28(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Find405_1(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub Print134_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find403_27(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call SubTotal172_37(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Total158_14(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function PrintLine134_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem124_21(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Total273_7(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Address463_19(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub Find134_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub57_6(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Load224_10(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Add121_35(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub FindNext134_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext147_20(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Print113_39(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Print403_25(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Add134_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal274_7(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Find419_23(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call FindNext40_19(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub AddItem134_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub102_9(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Address105_5(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Total33_31(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub Address134_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem481_12(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call SubTotal420_29(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call FindNext226_37(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Public Function Sub134_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address456_26(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call SubTotal165_20(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Address346_16(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Function
Sub Total134_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load301_17(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call Total331_33(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call Load209_25(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
Private Sub SubTotal134_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total264_16(i) ' calls another
    total = total + x * 1 + Counter134
    total = total + x * 2 + Counter134
    total = total + x * 3 + Counter134
    Call FindNext186_17(i) ' calls another
    total = total + x * 5 + Counter134
    total = total + x * 6 + Counter134
    total = total + x * 7 + Counter134
    Call SubTotal406_31(i) ' calls another
    total = total + x * 9 + Counter134
    total = total + x * 10 + Counter134
    total = total + x * 11 + Counter134
End Sub
