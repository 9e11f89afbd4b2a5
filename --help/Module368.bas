Attribute VB_Name = "Module368"
Option Explicit
Declare Function GetTick368& Lib "kernel32" ()
Global Counter368 As Long
Global Const LIMIT368 = 100 ' upper bound
Private Sub Print368_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total364_36(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Print413_39(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Add132_36(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function PrintLine368_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem401_32(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Load346_20(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call SubTotal295_22(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub Find368_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll398_17(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call AddItem364_21(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call AddItem462_7(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub FindNext368_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add491_25(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Print420_32(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Sub131_28(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function Add368_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem473_8(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call FindNext171_8(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Find51_7(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub AddItem368_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext494_33(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call AddItem360_37(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call FindNext312_23(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub Address368_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add39_9(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call AddItem253_24(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Print80_12(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function Sub368_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add428_4(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call LoadAll151_24(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Total152_32(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub Total368_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add91_17(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call PrintLine283_14(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Add81_15(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub SubTotal368_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find428_38(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call FindNext244_19(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Load497_13(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function Load368_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub266_37(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call LoadAll75_28(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Add290_22(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub LoadAll368_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total344_20(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Address279_35(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Address162_32(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub Print368_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll132_7(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Sub159_0(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Load411_39(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function PrintLine368_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add404_28(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call SubTotal128_21(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Sub169_14(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub Find368_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find47_35(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call FindNext36_35(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Find50_8(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub FindNext368_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add122_10(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call PrintLine477_36(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call FindNext456_35(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function Add368_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total370_30(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Find444_22(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call PrintLine399_18(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub AddItem368_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total139_21(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Add463_29(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Print235_13(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub Address368_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total138_10(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call AddItem365_32(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Sub304_35(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function Sub368_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find379_15(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Add128_28(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Load184_26(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub Total368_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal203_30(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Total352_24(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Find87_19(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub SubTotal368_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem369_28(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Add250_38(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call AddItem16_33(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function Load368_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext68_27(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Find102_4(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Load484_14(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub LoadAll368_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext365_30(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Add415_29(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Add480_12(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub Print368_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print293_3(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call SubTotal267_2(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call LoadAll402_1(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function PrintLine368_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address357_17(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Sub348_3(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Print386_6(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub Find368_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal39_26(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Load150_12(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call PrintLine417_0(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub FindNext368_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load359_19(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Print433_7(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call LoadAll462_13(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function Add368_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find152_14(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call FindNext125_6(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Total367_33(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub AddItem368_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find5_29(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Load267_39(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call LoadAll496_15(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub Address368_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub135_24(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Sub241_38(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call LoadAll174_25(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function Sub368_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total375_13(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Add161_19(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Print127_1(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub Total368_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find219_31(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call PrintLine205_8(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Address123_23(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub SubTotal368_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find424_30(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call FindNext489_2(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Add248_16(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function Load368_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem24_37(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Add354_18(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Sub382_17(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub LoadAll368_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine470_19(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call SubTotal355_10(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call Sub276_15(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub Print368_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll400_39(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Load54_36(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call AddItem6_19(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Public Function PrintLine368_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine291_30(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Print215_33(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call FindNext392_3(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Function
Sub Find368_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total242_38(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call SubTotal134_15(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call SubTotal122_27(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
Private Sub FindNext368_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address76_34(i) ' calls another
    total = total + x * 1 + Counter368
    total = total + x * 2 + Counter368
    total = total + x * 3 + Counter368
    Call Find9_37(i) ' calls another
    total = total + x * 5 + Counter368
    total = total + x * 6 + Counter368
    total = total + x * 7 + Counter368
    Call LoadAll326_5(i) ' calls another
    total = total + x * 9 + Counter368
    total = total + x * 10 + Counter368
    total = total + x * 11 + Counter368
End Sub
