Attribute VB_Name = "Module428"
Option Explicit
Declare Function GetTick428& Lib "kernel32" ()
Global Counter428 As Long
Global Const LIMIT428 = 100 ' upper bound
Private Sub Print428_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find260_26(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call FindNext477_2(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Address491_15(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function PrintLine428_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll182_17(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Address493_1(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call SubTotal203_18(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub Find428_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add216_12(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Address122_0(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Address474_32(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub FindNext428_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine32_1(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Total388_24(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call SubTotal446_27(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function Add428_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address399_23(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call PrintLine127_2(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Address72_14(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub AddItem428_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub394_29(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Print56_12(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call AddItem375_10(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub Address428_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub218_37(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Sub102_33(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Load67_23(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function Sub428_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print470_6(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Print65_39(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Sub325_14(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub Total428_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine342_3(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call AddItem377_20(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Load0_30(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub SubTotal428_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print80_24(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call PrintLine295_38(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Print82_34(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function Load428_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load466_8(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Add470_10(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Address456_38(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub LoadAll428_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem489_4(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Sub372_3(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call FindNext142_25(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub Print428_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load152_10(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Address19_7(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call AddItem98_11(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function PrintLine428_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine18_39(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Address444_2(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Address178_28(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub Find428_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll410_5(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call SubTotal45_20(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Load385_29(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub FindNext428_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine176_37(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Sub61_2(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Sub443_4(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function Add428_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total14_14(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call SubTotal345_32(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Load280_38(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub AddItem428_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print362_6(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call SubTotal412_13(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Print30_2(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub Address428_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext191_36(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Total461_11(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call FindNext257_18(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function Sub428_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine239_34(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call PrintLine305_4(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call PrintLine96_21(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub Total428_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find236_26(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Find160_30(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call LoadAll420_19(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub SubTotal428_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal382_31(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Find364_6(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Find387_19(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function Load428_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem216_1(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Address25_13(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call FindNext285_2(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub LoadAll428_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add105_39(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call PrintLine103_2(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Print407_21(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub Print428_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine5_4(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Address272_6(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call SubTotal280_13(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function PrintLine428_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print191_21(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Sub408_15(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Print496_28(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub Find428_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add248_4(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Address420_26(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Load166_20(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub FindNext428_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine261_0(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Load8_22(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call PrintLine319_38(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function Add428_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext298_1(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call PrintLine65_4(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Total431_5(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub AddItem428_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub265_26(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call PrintLine90_39(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call AddItem391_6(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub Address428_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add47_37(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Load359_7(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Sub275_4(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function Sub428_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load400_26(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Find261_25(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Load191_7(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub Total428_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find252_34(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call SubTotal206_15(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Total110_38(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub SubTotal428_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal425_12(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Sub57_30(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call PrintLine262_11(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function Load428_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load331_23(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Add257_19(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call SubTotal117_20(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub LoadAll428_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print406_34(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call LoadAll177_34(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call LoadAll100_27(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub Print428_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load184_14(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call AddItem124_33(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Total332_20(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Public Function PrintLine428_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load188_34(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Sub211_8(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Find265_33(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Function
Sub Find428_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem34_15(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call Sub450_9(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Total63_25(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
Private Sub FindNext428_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load290_28(i) ' calls another
    total = total + x * 1 + Counter428
    total = total + x * 2 + Counter428
    total = total + x * 3 + Counter428
    Call FindNext273_14(i) ' calls another
    total = total + x * 5 + Counter428
    total = total + x * 6 + Counter428
    total = total + x * 7 + Counter428
    Call Load448_26(i) ' calls another
    total = total + x * 9 + Counter428
    total = total + x * 10 + Counter428
    total = total + x * 11 + Counter428
End Sub
