Attribute VB_Name = "Module298"
Option Explicit
Declare Function GetTick298& Lib "kernel32" ()
Global Counter298 As Long
Global Const LIMIT298 = 100 ' upper bound
Private Sub Find298_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total289_15(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Load205_29(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Address101_9(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function FindNext298_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine60_21(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Load388_26(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call PrintLine209_16(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Add298_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load246_0(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call AddItem246_31(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Sub24_15(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub AddItem298_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total111_37(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Sub445_2(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call AddItem160_33(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function Address298_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine128_13(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Find188_38(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call LoadAll323_20(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Sub298_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print181_19(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Total151_33(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Find356_26(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub Total298_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load111_27(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Total144_28(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call PrintLine393_36(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function SubTotal298_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine369_24(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call PrintLine131_22(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Load492_18(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Load298_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext281_30(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call AddItem434_35(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Print214_10(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub LoadAll298_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll484_15(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call AddItem486_31(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Load325_17(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function Print298_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print482_6(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Find173_29(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call SubTotal451_22(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub PrintLine298_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine333_24(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Total204_4(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call FindNext291_20(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub Find298_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem216_1(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call FindNext189_2(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Sub186_33(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function FindNext298_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find484_6(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call FindNext164_27(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Sub23_28(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Add298_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add212_16(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Address403_7(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Load497_13(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub AddItem298_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext369_2(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Print445_7(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call FindNext232_19(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function Address298_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total408_28(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Find352_6(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call AddItem44_5(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Sub298_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll469_30(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call PrintLine323_10(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Add395_37(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub Total298_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load441_9(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call AddItem35_14(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Find405_1(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function SubTotal298_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find286_24(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call PrintLine428_37(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Find147_7(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Load298_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find68_14(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call SubTotal398_15(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call LoadAll294_13(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub LoadAll298_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll389_2(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call SubTotal383_6(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call FindNext256_19(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function Print298_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total227_5(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Sub454_5(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Total490_30(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub PrintLine298_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address140_6(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Total288_28(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Find411_7(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub Find298_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub351_0(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call FindNext218_21(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Add446_10(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function FindNext298_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub477_30(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call AddItem292_21(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call FindNext39_32(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Add298_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add160_20(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call LoadAll188_23(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Load139_35(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub AddItem298_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext261_2(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call AddItem216_25(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call SubTotal269_12(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function Address298_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem327_10(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Add4_20(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Total341_23(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Sub298_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address48_2(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call LoadAll478_21(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Sub370_17(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub Total298_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal28_1(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call SubTotal22_19(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Add360_24(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function SubTotal298_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add61_11(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call PrintLine434_31(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Add351_21(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Load298_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load66_0(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Print480_20(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call PrintLine216_9(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub LoadAll298_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub76_11(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Sub304_23(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Sub77_34(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function Print298_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem45_28(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call FindNext252_23(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call FindNext248_3(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub PrintLine298_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine370_35(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Print381_23(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Print483_5(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub Find298_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine188_1(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call LoadAll493_18(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call AddItem367_18(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Public Function FindNext298_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print282_2(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Total105_7(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Address103_7(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Function
Sub Add298_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext155_12(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call LoadAll314_29(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call PrintLine254_31(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
Private Sub AddItem298_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add463_29(i) ' calls another
    total = total + x * 1 + Counter298
    total = total + x * 2 + Counter298
    total = total + x * 3 + Counter298
    Call Address273_17(i) ' calls another
    total = total + x * 5 + Counter298
    total = total + x * 6 + Counter298
    total = total + x * 7 + Counter298
    Call Add13_23(i) ' calls another
    total = total + x * 9 + Counter298
    total = total + x * 10 + Counter298
    total = total + x * 11 + Counter298
End Sub
