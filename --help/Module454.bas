Attribute VB_Name = "Module454"
Option Explicit
Declare Function GetTick454& Lib "kernel32" ()
Global Counter454 As Long
Global Const LIMIT454 = 100 ' upper bound
Private Sub Find454_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub211_32(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Total25_3(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Add209_31(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function FindNext454_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load197_1(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Print485_3(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Address80_18(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Add454_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal41_36(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Total381_7(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call LoadAll49_18(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub AddItem454_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add63_9(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Find290_20(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Add329_19(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function Address454_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total355_21(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call SubTotal452_9(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call FindNext337_10(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Sub454_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem26_35(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Sub324_15(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Add301_23(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub Total454_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine328_5(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Find499_3(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Address167_15(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function SubTotal454_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext380_39(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call SubTotal285_8(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Find370_24(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Load454_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total210_34(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Total200_32(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Sub71_4(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub LoadAll454_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub23_16(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call FindNext334_1(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Total242_14(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function Print454_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub312_39(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call FindNext447_32(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call FindNext180_23(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub PrintLine454_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext56_3(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Total322_30(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call LoadAll228_19(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub Find454_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print53_27(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call FindNext97_10(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Add233_31(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function FindNext454_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub50_13(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call AddItem268_21(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call AddItem84_25(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Add454_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find499_3(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Total229_39(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call AddItem274_3(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub AddItem454_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub345_18(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call AddItem142_3(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call FindNext436_31(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function Address454_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll274_33(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Find173_17(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call SubTotal382_19(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Sub454_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find419_11(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Find499_15(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Print44_24(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub Total454_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address2_0(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Add204_12(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Add346_14(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function SubTotal454_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub482_1(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call FindNext333_26(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Find372_22(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Load454_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll178_9(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call AddItem59_2(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Print211_13(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub LoadAll454_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine304_29(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call PrintLine45_0(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Add21_27(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function Print454_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add356_16(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call LoadAll268_39(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call SubTotal16_25(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub PrintLine454_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print223_25(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Add325_23(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Sub297_30(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub Find454_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal99_2(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Total214_30(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Find188_2(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function FindNext454_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext88_19(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call FindNext447_20(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call AddItem123_10(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Add454_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal115_22(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call LoadAll5_14(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Print67_25(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub AddItem454_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find496_18(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Sub30_33(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call AddItem410_11(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function Address454_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find492_22(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Sub374_13(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Add432_24(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Sub454_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print297_23(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call FindNext96_11(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Find113_5(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub Total454_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load141_33(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Address130_28(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Load487_35(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function SubTotal454_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address27_35(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Total64_0(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call LoadAll89_38(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Load454_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address309_29(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Find320_26(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call PrintLine298_23(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub LoadAll454_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print95_33(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Total496_12(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Add5_31(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function Print454_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext35_24(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call FindNext481_10(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call LoadAll21_22(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub PrintLine454_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext200_27(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call LoadAll57_22(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Add490_14(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub Find454_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total280_24(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Sub57_6(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call AddItem346_39(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Public Function FindNext454_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find290_20(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call LoadAll241_30(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Address338_12(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Function
Sub Add454_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add185_31(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call Add279_9(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Print469_7(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
Private Sub AddItem454_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print271_13(i) ' calls another
    total = total + x * 1 + Counter454
    total = total + x * 2 + Counter454
    total = total + x * 3 + Counter454
    Call LoadAll97_6(i) ' calls another
    total = total + x * 5 + Counter454
    total = total + x * 6 + Counter454
    total = total + x * 7 + Counter454
    Call Address49_13(i) ' calls another
    total = total + x * 9 + Counter454
    total = total + x * 10 + Counter454
    total = total + x * 11 + Counter454
End Sub
