Attribute VB_Name = "Module212"
Option Explicit
Declare Function GetTick212& Lib "kernel32" ()
Global Counter212 As Long
Global Const LIMIT212 = 100 ' upper bound
Private Sub Print212_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem195_10(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Find329_5(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call LoadAll56_23(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function PrintLine212_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem331_6(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call PrintLine213_36(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call AddItem266_35(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub Find212_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print491_21(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Total310_30(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call FindNext91_28(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub FindNext212_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total412_36(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call AddItem142_27(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call FindNext123_32(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function Add212_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load274_8(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Add24_24(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Add285_15(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub AddItem212_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem58_39(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Address317_33(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Total17_11(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub Address212_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print448_4(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Address102_8(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Load482_4(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function Sub212_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total55_21(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Add414_6(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call PrintLine277_20(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub Total212_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem180_13(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Print477_35(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call FindNext306_17(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub SubTotal212_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub208_35(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Address228_38(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Address79_7(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function Load212_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal446_3(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Total448_24(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Find495_7(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub LoadAll212_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print286_34(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call PrintLine301_8(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call AddItem83_38(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub Print212_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext190_1(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Find190_24(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Load279_3(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function PrintLine212_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal220_1(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call AddItem275_14(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Add433_35(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub Find212_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub109_38(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Total446_14(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Load64_14(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub FindNext212_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find491_35(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Print247_37(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call LoadAll247_36(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function Add212_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print218_6(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call SubTotal336_29(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Address262_4(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub AddItem212_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total139_33(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call FindNext53_6(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call AddItem312_1(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub Address212_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print70_10(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Sub425_22(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Sub432_15(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function Sub212_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address264_14(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Total328_0(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call LoadAll230_29(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub Total212_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll433_30(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call AddItem367_6(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Total135_13(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub SubTotal212_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub387_0(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call SubTotal415_34(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call FindNext419_36(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function Load212_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address78_32(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Print268_16(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Add383_13(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub LoadAll212_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address445_37(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call AddItem310_39(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Load132_6(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub Print212_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address486_20(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call SubTotal83_18(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Load458_28(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function PrintLine212_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub242_1(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call PrintLine463_14(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call AddItem167_38(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub Find212_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add68_16(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call AddItem96_1(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call LoadAll239_32(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub FindNext212_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find348_22(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call PrintLine26_7(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call PrintLine176_25(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function Add212_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem485_32(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call AddItem71_38(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call LoadAll341_2(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub AddItem212_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total317_23(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call FindNext428_39(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Print139_37(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub Address212_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load414_36(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Sub314_25(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Find14_8(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function Sub212_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem304_9(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call AddItem317_20(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call PrintLine178_35(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub Total212_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total235_9(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call FindNext355_4(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call AddItem21_28(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub SubTotal212_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load152_34(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Find169_9(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Print138_38(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function Load212_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print269_3(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call LoadAll50_29(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call FindNext50_21(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub LoadAll212_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add155_13(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Print7_13(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Load416_22(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub Print212_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find274_0(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Find373_33(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Load485_13(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Public Function PrintLine212_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem454_15(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call PrintLine252_21(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call PrintLine65_4(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Function
Sub Find212_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load306_12(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call LoadAll390_13(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call PrintLine108_21(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
Private Sub FindNext212_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal349_4(i) ' calls another
    total = total + x * 1 + Counter212
    total = total + x * 2 + Counter212
    total = total + x * 3 + Counter212
    Call Address101_21(i) ' calls another
    total = total + x * 5 + Counter212
    total = total + x * 6 + Counter212
    total = total + x * 7 + Counter212
    Call Find7_27(i) ' calls another
    total = total + x * 9 + Counter212
    total = total + x * 10 + Counter212
    total = total + x * 11 + Counter212
End Sub
