Attribute VB_Name = "Module459"
Option Explicit
Declare Function GetTick459& Lib "kernel32" ()
Global Counter459 As Long
Global Const LIMIT459 = 100 ' upper bound
Private Sub Sub459_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address479_15(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Total366_10(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Find91_3(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function Total459_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext265_22(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call PrintLine89_28(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call PrintLine356_37(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub SubTotal459_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load257_13(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Find365_17(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Add171_9(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Load459_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load458_28(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Find200_14(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Total162_10(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function LoadAll459_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total480_4(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call LoadAll160_27(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Find200_14(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub Print459_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address140_30(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Address30_20(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Load26_16(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub PrintLine459_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext231_32(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call LoadAll277_30(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Load179_19(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function Find459_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub327_36(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Load346_20(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Address361_25(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub FindNext459_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll198_25(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Print78_38(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Total458_38(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Add459_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll46_21(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Address240_38(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call SubTotal1_16(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function AddItem459_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll160_39(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Print351_29(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Sub229_2(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub Address459_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext241_22(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Find288_10(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call PrintLine146_7(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Sub459_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem177_4(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Find362_20(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Print471_17(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function Total459_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address293_9(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call LoadAll464_23(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Sub426_33(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub SubTotal459_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address210_32(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Print51_29(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call AddItem259_30(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Load459_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address470_36(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call PrintLine247_14(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Address73_37(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function LoadAll459_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine279_30(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call PrintLine335_22(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Find75_19(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub Print459_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine80_1(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call AddItem239_26(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call PrintLine116_37(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub PrintLine459_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal312_17(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Load158_4(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call AddItem436_33(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function Find459_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal256_37(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call PrintLine232_5(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Total343_21(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub FindNext459_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub328_23(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call LoadAll192_19(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Load396_30(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Add459_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load376_14(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Print50_18(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call FindNext28_7(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function AddItem459_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add499_29(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call LoadAll439_24(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Address89_21(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub Address459_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add451_29(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Load263_19(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call LoadAll120_31(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Sub459_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print121_19(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call SubTotal76_25(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Sub475_32(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function Total459_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total167_29(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Find408_10(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Print229_31(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub SubTotal459_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine270_15(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call PrintLine498_39(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call AddItem174_7(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Load459_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext254_9(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Load308_10(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call SubTotal279_38(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function LoadAll459_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address77_9(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call PrintLine270_39(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Sub166_29(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub Print459_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address462_20(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Address77_9(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Sub321_30(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub PrintLine459_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load412_14(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Sub175_20(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call PrintLine429_36(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function Find459_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext271_16(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Find340_30(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call AddItem440_29(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub FindNext459_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub270_9(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Load47_19(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call PrintLine313_20(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Add459_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print355_25(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Sub447_24(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call AddItem120_1(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function AddItem459_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add241_35(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call AddItem95_2(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Sub418_5(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub Address459_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total142_30(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Add54_18(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Total24_28(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Sub459_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub79_20(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Total230_38(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Address499_7(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Public Function Total459_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find430_24(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call Total43_33(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Load120_6(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Function
Sub SubTotal459_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem186_7(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call AddItem354_31(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call Find129_25(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
Private Sub Load459_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address140_6(i) ' calls another
    total = total + x * 1 + Counter459
    total = total + x * 2 + Counter459
    total = total + x * 3 + Counter459
    Call SubTotal316_13(i) ' calls another
    total = total + x * 5 + Counter459
    total = total + x * 6 + Counter459
    total = total + x * 7 + Counter459
    Call AddItem291_10(i) ' calls another
    total = total + x * 9 + Counter459
    total = total + x * 10 + Counter459
    total = total + x * 11 + Counter459
End Sub
