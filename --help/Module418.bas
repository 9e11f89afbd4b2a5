Attribute VB_Name = "Module418"
Option Explicit
Declare Function GetTick418& Lib "kernel32" ()
Global Counter418 As Long
Global Const LIMIT418 = 100 ' upper bound
Private Sub Find418_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print471_5(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call FindNext113_30(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Print344_24(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function FindNext418_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll358_21(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Total95_29(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Address220_22(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Add418_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total111_25(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call FindNext283_16(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Load270_12(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub AddItem418_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total261_31(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Print83_33(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Total220_36(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function Address418_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine380_13(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Print427_1(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call AddItem138_19(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Sub418_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub301_38(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call FindNext145_22(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Find353_17(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub Total418_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find128_26(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Print252_8(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call AddItem44_29(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function SubTotal418_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add317_7(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Total285_19(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call LoadAll258_37(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Load418_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address311_39(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call PrintLine295_14(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Sub163_20(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub LoadAll418_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem105_4(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Sub483_0(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Address76_34(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function Print418_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll44_11(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call PrintLine211_38(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Sub215_16(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub PrintLine418_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll273_10(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Find74_20(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call AddItem222_7(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub Find418_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext16_19(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Load8_22(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Print231_17(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function FindNext418_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load443_19(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Total191_17(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Sub216_15(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Add418_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print479_33(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Add349_35(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call AddItem86_11(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub AddItem418_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub298_29(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Total374_26(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Find245_29(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function Address418_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total204_16(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Sub453_6(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Address479_15(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Sub418_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address197_33(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Add177_39(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Find35_11(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub Total418_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine175_14(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Sub234_33(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Find433_33(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function SubTotal418_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll381_10(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Address187_31(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call FindNext250_25(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Load418_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll448_39(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call SubTotal467_6(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Find380_14(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub LoadAll418_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address176_6(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Print264_20(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Address101_9(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function Print418_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total5_35(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call AddItem373_24(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call PrintLine261_12(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub PrintLine418_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem176_5(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call SubTotal50_39(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Address208_22(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub Find418_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add336_24(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Print448_16(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Total77_35(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function FindNext418_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total364_12(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call SubTotal1_28(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Sub328_11(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Add418_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find241_9(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Load64_14(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Sub24_39(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub AddItem418_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total271_9(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Print300_32(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call FindNext203_24(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function Address418_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal423_38(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Total353_23(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Sub452_7(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Sub418_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print327_5(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call AddItem110_35(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call AddItem147_10(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub Total418_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total236_32(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Total197_23(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Print115_25(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function SubTotal418_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print305_39(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call FindNext59_0(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Sub363_12(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Load418_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load374_4(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call FindNext448_19(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Print423_29(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub LoadAll418_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub175_8(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Load339_39(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call AddItem332_29(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function Print418_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load382_20(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Add428_16(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call Sub488_7(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub PrintLine418_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total477_31(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Load461_37(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call FindNext257_6(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub Find418_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print200_24(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Load163_35(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call AddItem174_19(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Public Function FindNext418_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total81_31(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Find226_12(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call PrintLine181_8(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Function
Sub Add418_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print167_21(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call LoadAll469_30(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call AddItem60_13(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
Private Sub AddItem418_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load45_21(i) ' calls another
    total = total + x * 1 + Counter418
    total = total + x * 2 + Counter418
    total = total + x * 3 + Counter418
    Call Total258_22(i) ' calls another
    total = total + x * 5 + Counter418
    total = total + x * 6 + Counter418
    total = total + x * 7 + Counter418
    Call PrintLine288_33(i) ' calls another
    total = total + x * 9 + Counter418
    total = total + x * 10 + Counter418
    total = total + x * 11 + Counter418
End Sub
