Attribute VB_Name = "Module98"
Option Explicit
Declare Function GetTick98& Lib "kernel32" ()
Global Counter98 As Long
Global Const LIMIT98 = 100 ' upper bound
Private Sub Address98_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find23_23(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Sub348_39(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Sub123_24(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Sub98_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add88_8(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Load170_16(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Address51_11(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub Total98_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load470_16(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Address211_7(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Find288_10(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub SubTotal98_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem215_26(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Sub365_10(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call LoadAll438_1(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Load98_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print300_20(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Add495_33(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call FindNext124_31(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub LoadAll98_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address222_20(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Add362_22(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call FindNext398_21(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub Print98_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address281_9(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call SubTotal376_1(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Load94_20(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function PrintLine98_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll368_35(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call LoadAll322_21(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call PrintLine191_22(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub Find98_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add28_20(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call SubTotal55_22(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call SubTotal215_18(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub FindNext98_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print440_12(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Print466_10(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call AddItem68_5(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Add98_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext165_26(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Load277_5(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call SubTotal171_38(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub AddItem98_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine79_14(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call AddItem213_16(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call AddItem354_31(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub Address98_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub341_10(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Sub260_31(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Find231_31(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Sub98_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total229_39(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Find278_8(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call AddItem161_8(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub Total98_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total452_20(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Load345_33(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Find437_17(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub SubTotal98_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load255_27(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Total239_17(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Add319_17(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Load98_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub104_7(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Sub430_17(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Sub102_33(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub LoadAll98_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine225_12(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Find267_31(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call PrintLine315_30(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub Print98_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal36_17(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Sub299_16(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call FindNext228_35(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function PrintLine98_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub248_7(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Add274_26(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Load485_1(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub Find98_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load339_15(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Add218_22(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Find453_13(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub FindNext98_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total314_14(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call SubTotal221_0(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Total133_15(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Add98_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext99_32(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call AddItem143_26(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call LoadAll281_38(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub AddItem98_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub213_30(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Print334_10(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call FindNext81_26(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub Address98_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub340_35(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call LoadAll255_28(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call SubTotal328_25(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Sub98_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add26_10(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call FindNext69_14(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Sub93_30(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub Total98_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem109_0(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Add299_25(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Find491_11(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub SubTotal98_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load149_25(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Sub133_2(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Total328_36(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Load98_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address307_31(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Load183_3(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Print16_4(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub LoadAll98_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem277_12(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Total106_6(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call LoadAll403_0(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub Print98_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add457_35(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Add254_10(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call PrintLine358_11(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function PrintLine98_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext13_22(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call FindNext475_4(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call PrintLine95_22(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub Find98_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find62_32(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Find37_9(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Address156_38(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub FindNext98_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub207_0(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call SubTotal433_28(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call FindNext278_21(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Add98_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print332_24(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Find288_22(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Total147_13(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub AddItem98_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub239_16(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call FindNext324_35(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Find15_31(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub Address98_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total448_12(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call LoadAll189_10(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call LoadAll171_4(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Public Function Sub98_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem375_22(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Find186_16(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call FindNext452_3(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Function
Sub Total98_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add121_35(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call Add63_9(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call FindNext475_28(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
Private Sub SubTotal98_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print277_7(i) ' calls another
    total = total + x * 1 + Counter98
    total = total + x * 2 + Counter98
    total = total + x * 3 + Counter98
    Call SubTotal168_5(i) ' calls another
    total = total + x * 5 + Counter98
    total = total + x * 6 + Counter98
    total = total + x * 7 + Counter98
    Call Add398_10(i) ' calls another
    total = total + x * 9 + Counter98
    total = total + x * 10 + Counter98
    total = total + x * 11 + Counter98
End Sub
