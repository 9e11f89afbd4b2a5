Attribute VB_Name = "Module268"
Option Explicit
Declare Function GetTick268& Lib "kernel32" ()
Global Counter268 As Long
Global Const LIMIT268 = 100 ' upper bound
Private Sub Total268_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll153_34(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call AddItem329_8(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Load11_19(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function SubTotal268_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub436_23(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call LoadAll42_13(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Print265_31(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Load268_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address491_3(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Find115_15(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call AddItem189_16(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub LoadAll268_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add311_25(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Total413_23(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Address61_25(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function Print268_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address414_32(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Load49_5(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Total327_1(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub PrintLine268_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine456_9(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Address457_1(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Total61_39(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub Find268_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address99_23(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call FindNext218_21(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call SubTotal70_7(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function FindNext268_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find35_11(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Add335_13(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Load241_5(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Add268_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem298_3(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call FindNext148_19(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call PrintLine435_18(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub AddItem268_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext310_13(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call PrintLine236_37(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Find274_12(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function Address268_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load171_27(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Total223_9(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call LoadAll2_17(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Sub268_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load28_2(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call AddItem355_30(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Address260_30(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub Total268_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext282_17(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call AddItem481_24(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call AddItem244_33(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function SubTotal268_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add63_9(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Sub445_2(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Address194_0(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Load268_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine313_8(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Total355_9(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Add0_24(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub LoadAll268_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find325_33(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Add191_1(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Sub189_30(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function Print268_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal210_23(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Address492_38(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call FindNext136_19(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub PrintLine268_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find423_31(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Address360_38(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call FindNext4_7(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub Find268_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add142_38(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call PrintLine430_35(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Total99_1(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function FindNext268_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal131_18(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Find393_25(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call AddItem179_38(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Add268_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem121_24(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call SubTotal169_4(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call PrintLine417_24(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub AddItem268_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find152_38(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Load457_29(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call PrintLine281_16(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function Address268_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll371_8(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call FindNext95_12(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Print333_35(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Sub268_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address395_39(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call SubTotal400_25(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call PrintLine249_0(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub Total268_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total416_32(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call FindNext282_5(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Find258_16(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function SubTotal268_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext301_10(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call FindNext129_2(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Address412_34(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Load268_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll0_31(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call SubTotal76_37(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Find207_19(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub LoadAll268_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find110_20(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call LoadAll366_1(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call PrintLine394_35(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function Print268_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find178_36(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Print4_4(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call PrintLine440_37(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub PrintLine268_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext341_18(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call FindNext428_3(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call LoadAll279_4(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub Find268_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal184_25(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call FindNext190_13(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Address201_17(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function FindNext268_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem433_12(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call LoadAll69_10(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Load312_30(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Add268_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total303_1(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Load345_33(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call SubTotal483_26(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub AddItem268_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total308_20(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call SubTotal77_36(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Find308_26(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function Address268_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem469_0(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Total211_33(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Sub286_29(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Sub268_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal497_36(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call SubTotal26_39(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Total340_36(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub Total268_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find200_2(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Print393_23(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Find120_22(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Public Function SubTotal268_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine168_9(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call AddItem370_27(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call FindNext265_22(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Function
Sub Load268_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print275_9(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call Load284_22(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call Find165_13(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
Private Sub LoadAll268_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total315_25(i) ' calls another
    total = total + x * 1 + Counter268
    total = total + x * 2 + Counter268
    total = total + x * 3 + Counter268
    Call PrintLine417_12(i) ' calls another
    total = total + x * 5 + Counter268
    total = total + x * 6 + Counter268
    total = total + x * 7 + Counter268
    Call PrintLine188_37(i) ' calls another
    total = total + x * 9 + Counter268
    total = total + x * 10 + Counter268
    total = total + x * 11 + Counter268
End Sub
