Attribute VB_Name = "Module479"
Option Explicit
Declare Function GetTick479& Lib "kernel32" ()
Global Counter479 As Long
Global Const LIMIT479 = 100 ' upper bound
Private Sub FindNext479_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub227_28(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call PrintLine207_30(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call LoadAll439_0(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Add479_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address446_12(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Sub488_7(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Find305_17(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub AddItem479_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total397_27(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call AddItem195_10(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub222_9(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub Address479_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find374_32(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Print341_3(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Total5_35(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Sub479_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal492_29(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Add26_10(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Total422_14(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub Total479_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub49_38(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Find490_0(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call PrintLine467_34(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub SubTotal479_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address448_22(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Address236_6(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub135_36(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Load479_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll389_2(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Address204_2(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call LoadAll137_2(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub LoadAll479_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print404_24(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Total484_12(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call PrintLine72_33(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub Print479_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add142_14(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Print429_35(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Find268_6(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function PrintLine479_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub482_1(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call AddItem471_10(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Add168_12(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub Find479_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load222_12(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Find451_3(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call FindNext86_9(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub FindNext479_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll338_17(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call AddItem119_38(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Print154_10(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Add479_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal276_29(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Address57_29(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Print429_23(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub AddItem479_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address436_10(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Sub470_1(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub148_23(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub Address479_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal59_6(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Add185_19(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call LoadAll367_12(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Sub479_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load126_36(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call AddItem91_30(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub372_3(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub Total479_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total0_4(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call FindNext328_7(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub142_5(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub SubTotal479_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total379_9(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Load467_31(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call FindNext437_18(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Load479_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem237_4(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call SubTotal359_30(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call AddItem418_15(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub LoadAll479_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll123_4(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Print367_1(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call LoadAll452_23(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub Print479_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem425_8(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Load8_34(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call PrintLine435_18(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function PrintLine479_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem228_1(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call PrintLine348_33(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Add413_7(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub Find479_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total63_13(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call FindNext277_22(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call PrintLine104_1(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub FindNext479_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub331_8(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call LoadAll251_32(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Print425_27(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Add479_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll256_27(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call FindNext368_39(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call LoadAll187_24(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub AddItem479_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine166_11(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call FindNext285_38(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub209_22(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub Address479_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine307_14(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Find128_26(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call SubTotal66_11(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Sub479_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll286_33(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call LoadAll288_19(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Total383_17(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub Total479_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total328_0(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call PrintLine485_28(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call PrintLine486_15(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub SubTotal479_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load469_17(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Total402_34(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Add60_0(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Load479_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print22_34(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call FindNext296_15(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub124_11(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub LoadAll479_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal142_7(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Load73_5(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Print246_38(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub Print479_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print196_28(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call PrintLine201_12(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub122_13(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function PrintLine479_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print468_8(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Find308_2(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call FindNext115_28(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub Find479_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal473_24(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call PrintLine375_30(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Load263_7(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub FindNext479_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext14_33(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call FindNext441_26(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub291_12(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Public Function Add479_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem243_22(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call AddItem175_30(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call LoadAll484_39(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Function
Sub AddItem479_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total51_13(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Sub20_7(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Sub32_31(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
Private Sub Address479_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem46_39(i) ' calls another
    total = total + x * 1 + Counter479
    total = total + x * 2 + Counter479
    total = total + x * 3 + Counter479
    Call Find404_2(i) ' calls another
    total = total + x * 5 + Counter479
    total = total + x * 6 + Counter479
    total = total + x * 7 + Counter479
    Call Load311_19(i) ' calls another
    total = total + x * 9 + Counter479
    total = total + x * 10 + Counter479
    total = total + x * 11 + Counter479
End Sub
