Attribute VB_Name = "Module109"
Option Explicit
Declare Function GetTick109& Lib "kernel32" ()
Global Counter109 As Long
Global Const LIMIT109 = 100 ' upper bound
Private Sub AddItem109_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find104_14(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Total369_19(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Sub225_30(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function Address109_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print27_5(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call AddItem295_6(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Load54_0(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Sub109_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem396_13(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call SubTotal313_16(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Total139_9(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub Total109_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find413_29(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Address217_37(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call AddItem198_19(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function SubTotal109_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine466_35(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Print491_21(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Print149_39(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Load109_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find280_6(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call FindNext315_32(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call AddItem382_39(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub LoadAll109_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext143_24(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Add473_19(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Address243_35(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function Print109_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem72_37(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call AddItem191_14(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Add465_3(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub PrintLine109_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load128_34(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Load307_23(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call LoadAll389_14(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub Find109_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add334_26(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call LoadAll29_38(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Sub482_13(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function FindNext109_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load431_7(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call LoadAll468_19(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Print128_0(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Add109_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem345_16(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call PrintLine307_2(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Sub130_29(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub AddItem109_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total90_34(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call LoadAll327_16(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Add394_26(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function Address109_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub469_38(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Sub315_24(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Find151_27(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Sub109_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load90_36(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call FindNext406_1(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Print257_39(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub Total109_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find439_15(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Total1_3(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Total25_15(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function SubTotal109_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem288_37(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call PrintLine213_24(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Address281_21(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Load109_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll497_26(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call SubTotal245_0(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Add139_5(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub LoadAll109_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext109_10(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call LoadAll252_31(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call LoadAll403_36(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function Print109_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total267_37(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Find26_20(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Address66_20(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub PrintLine109_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find369_13(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Find150_28(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Address374_12(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub Find109_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext224_15(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call LoadAll347_8(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call PrintLine209_28(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function FindNext109_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find384_10(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Add66_30(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call FindNext182_21(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Add109_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total270_34(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call LoadAll313_18(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call FindNext177_38(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub AddItem109_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load327_15(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call PrintLine286_35(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Sub423_24(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function Address109_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine10_23(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Find278_8(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call FindNext8_3(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Sub109_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print165_23(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Find65_17(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Find250_12(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub Total109_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print323_9(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call SubTotal354_11(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Load88_2(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function SubTotal109_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal6_35(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call PrintLine113_28(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call AddItem371_38(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Load109_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem326_23(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call SubTotal206_3(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call AddItem307_18(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub LoadAll109_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal34_7(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Load206_28(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Total55_21(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function Print109_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load450_0(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call LoadAll429_22(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call LoadAll369_10(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub PrintLine109_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print137_39(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Print460_16(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Add38_22(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub Find109_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load275_7(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Add219_33(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call AddItem407_26(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function FindNext109_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add136_20(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Find345_25(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Load141_9(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Add109_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add246_18(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Sub29_10(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Find8_2(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub AddItem109_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find458_32(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Find99_7(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Print205_19(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Public Function Address109_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext61_34(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Find476_14(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Address148_10(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Function
Sub Sub109_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll107_32(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call Address215_39(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Find17_29(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
Private Sub Total109_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext359_36(i) ' calls another
    total = total + x * 1 + Counter109
    total = total + x * 2 + Counter109
    total = total + x * 3 + Counter109
    Call PrintLine164_1(i) ' calls another
    total = total + x * 5 + Counter109
    total = total + x * 6 + Counter109
    total = total + x * 7 + Counter109
    Call Address485_33(i) ' calls another
    total = total + x * 9 + Counter109
    total = total + x * 10 + Counter109
    total = total + x * 11 + Counter109
End Sub
