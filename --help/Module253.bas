Attribute VB_Name = "Module253"
Option Explicit
Declare Function GetTick253& Lib "kernel32" ()
Global Counter253 As Long
Global Const LIMIT253 = 100 ' upper bound
Private Sub AddItem253_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total173_35(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Total486_22(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call LoadAll317_38(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function Address253_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print342_14(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Sub314_13(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Find298_24(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Sub253_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll490_9(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Add165_27(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Address178_4(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub Total253_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add482_22(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call SubTotal392_21(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Load300_6(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function SubTotal253_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem296_5(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call LoadAll52_3(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call AddItem144_25(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Load253_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll192_31(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call LoadAll330_13(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call AddItem288_37(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub LoadAll253_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total115_33(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Print54_38(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call SubTotal101_24(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function Print253_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load461_13(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call AddItem99_34(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call FindNext380_15(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub PrintLine253_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext366_5(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Sub362_1(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Find253_9(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub Find253_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine414_3(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Sub84_3(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call FindNext96_23(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function FindNext253_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address42_8(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Load129_33(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call SubTotal77_12(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Add253_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext154_1(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Load434_4(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Print486_38(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub AddItem253_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total376_24(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call SubTotal467_18(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call LoadAll370_33(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function Address253_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub169_2(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Load121_29(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call LoadAll66_1(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Sub253_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem290_23(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Load246_12(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call FindNext342_5(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub Total253_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine13_20(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Find335_11(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Find321_25(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function SubTotal253_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll325_30(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call AddItem195_10(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Address190_4(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Load253_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print228_32(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call AddItem142_39(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Print217_19(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub LoadAll253_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub226_17(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Sub358_17(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Total397_39(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function Print253_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find102_16(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Add177_39(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Sub322_17(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub PrintLine253_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext26_9(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Total137_23(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call PrintLine253_32(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub Find253_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find101_5(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Sub284_19(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call SubTotal52_13(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function FindNext253_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find403_15(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Load40_2(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call SubTotal248_33(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Add253_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load246_12(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call SubTotal353_12(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Add239_13(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub AddItem253_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total109_3(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Find428_26(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call SubTotal232_13(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function Address253_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add273_3(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call PrintLine355_26(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Find41_17(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Sub253_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total453_19(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call PrintLine334_11(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Load222_24(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub Total253_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total67_33(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Load479_31(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Print153_35(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function SubTotal253_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal344_9(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call AddItem493_24(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call FindNext449_6(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Load253_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add184_32(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call AddItem287_38(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Total156_28(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub LoadAll253_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address122_36(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call AddItem234_19(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Sub423_24(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function Print253_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load285_21(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Address496_34(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call SubTotal38_3(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub PrintLine253_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address341_21(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Address256_10(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Total182_26(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub Find253_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address463_7(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call FindNext0_35(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Print341_3(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function FindNext253_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub40_35(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Add215_37(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Add47_37(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Add253_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print358_34(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call SubTotal268_25(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call SubTotal367_10(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub AddItem253_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll377_26(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Sub22_17(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Find170_20(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Public Function Address253_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext412_7(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call AddItem251_26(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Add312_12(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Function
Sub Sub253_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine152_13(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call Sub344_19(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Total279_13(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
Private Sub Total253_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print385_31(i) ' calls another
    total = total + x * 1 + Counter253
    total = total + x * 2 + Counter253
    total = total + x * 3 + Counter253
    Call AddItem244_33(i) ' calls another
    total = total + x * 5 + Counter253
    total = total + x * 6 + Counter253
    total = total + x * 7 + Counter253
    Call Total467_5(i) ' calls another
    total = total + x * 9 + Counter253
    total = total + x * 10 + Counter253
    total = total + x * 11 + Counter253
End Sub
