Attribute VB_Name = "Module304"
Option Explicit
Declare Function GetTick304& Lib "kernel32" ()
Global Counter304 As Long
Global Const LIMIT304 = 100 ' upper bound
Private Sub Total304_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load195_39(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Add238_26(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Find296_26(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function SubTotal304_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine441_36(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call LoadAll301_6(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Print426_26(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Load304_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal297_32(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call LoadAll30_37(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call LoadAll78_37(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub LoadAll304_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find278_32(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Load427_35(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call SubTotal415_34(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function Print304_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print473_39(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call LoadAll172_15(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call SubTotal30_35(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub PrintLine304_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add394_38(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Address390_8(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Sub339_0(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub Find304_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal313_4(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Sub467_16(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Load386_4(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function FindNext304_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find179_35(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call LoadAll472_15(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call AddItem229_24(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Add304_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find203_11(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call SubTotal106_31(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call SubTotal453_32(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub AddItem304_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total257_11(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call AddItem108_1(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Add75_21(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function Address304_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find390_16(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Find473_29(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call PrintLine135_6(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Sub304_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load87_27(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Add122_22(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Address26_24(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub Total304_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total280_36(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Sub80_7(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Total423_25(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function SubTotal304_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load85_29(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Load144_6(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Add31_29(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Load304_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine439_26(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Find433_33(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call SubTotal291_26(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub LoadAll304_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address131_15(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call FindNext212_39(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call PrintLine377_28(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function Print304_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine242_31(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Print68_24(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Add82_38(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub PrintLine304_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total233_35(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call SubTotal15_26(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call SubTotal48_29(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub Find304_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address433_37(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call SubTotal40_13(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Load123_27(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function FindNext304_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print284_0(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Find82_12(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call AddItem73_0(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Add304_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal309_32(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Add365_7(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Total73_27(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub AddItem304_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address242_24(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Sub175_20(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Print59_21(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function Address304_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find329_29(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call SubTotal163_34(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Sub209_22(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Sub304_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal391_22(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Find379_27(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Address114_20(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub Total304_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load173_37(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call AddItem33_28(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call FindNext251_24(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function SubTotal304_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub90_33(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Print79_25(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Add118_26(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Load304_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll75_28(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Print46_22(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Add136_32(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub LoadAll304_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add228_12(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call AddItem138_7(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call AddItem214_15(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function Print304_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub48_15(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Sub279_24(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Find285_25(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub PrintLine304_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub125_34(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Total388_12(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Add152_4(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub Find304_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub160_23(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Address352_22(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call PrintLine188_1(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function FindNext304_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find40_6(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Sub282_9(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call AddItem85_24(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Add304_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print222_2(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call LoadAll109_18(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Find477_25(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub AddItem304_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print51_29(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call LoadAll31_36(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Find62_20(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function Address304_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal469_28(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Total247_33(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Print484_4(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Sub304_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext238_25(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Sub294_9(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Print195_29(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub Total304_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add345_3(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Print388_16(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Add283_29(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Public Function SubTotal304_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem206_23(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call AddItem94_39(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call SubTotal332_33(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Function
Sub Load304_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find468_34(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Load215_19(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Total57_7(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
Private Sub LoadAll304_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine336_33(i) ' calls another
    total = total + x * 1 + Counter304
    total = total + x * 2 + Counter304
    total = total + x * 3 + Counter304
    Call Load436_38(i) ' calls another
    total = total + x * 5 + Counter304
    total = total + x * 6 + Counter304
    total = total + x * 7 + Counter304
    Call Print430_34(i) ' calls another
    total = total + x * 9 + Counter304
    total = total + x * 10 + Counter304
    total = total + x * 11 + Counter304
End Sub
