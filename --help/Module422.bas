Attribute VB_Name = "Module422"
Option Explicit
Declare Function GetTick422& Lib "kernel32" ()
Global Counter422 As Long
Global Const LIMIT422 = 100 ' upper bound
Private Sub Address422_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll288_7(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Load205_29(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Sub252_39(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Sub422_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext92_15(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call AddItem406_15(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Load177_33(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub Total422_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext350_9(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call FindNext416_27(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Sub150_21(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub SubTotal422_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print298_22(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Add476_16(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Add408_24(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Load422_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal335_30(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Print44_36(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Total143_17(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub LoadAll422_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub0_39(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call FindNext489_38(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call SubTotal361_16(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub Print422_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add239_37(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call AddItem229_36(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Add22_14(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function PrintLine422_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total409_27(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Total417_31(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Sub296_19(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub Find422_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total36_16(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call AddItem313_36(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Load57_9(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub FindNext422_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll346_33(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call SubTotal53_12(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call FindNext185_18(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Add422_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal450_11(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call SubTotal9_32(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Sub94_5(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub AddItem422_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext68_39(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Print67_1(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call PrintLine231_30(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub Address422_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total51_13(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Find430_24(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Add40_8(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Sub422_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext192_35(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call PrintLine435_30(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Print211_25(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub Total422_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find137_5(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Sub33_6(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Sub440_31(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub SubTotal422_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find429_1(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Print489_11(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Address449_33(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Load422_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine173_28(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call PrintLine389_16(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Total339_37(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub LoadAll422_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext48_11(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Add13_35(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Print332_36(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub Print422_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load98_28(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Find434_8(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call FindNext392_3(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function PrintLine422_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll340_27(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call AddItem210_19(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call FindNext479_36(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub Find422_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load286_20(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Total272_32(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call SubTotal85_16(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub FindNext422_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal449_36(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call FindNext412_19(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Load418_8(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Add422_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add153_15(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Add243_21(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call PrintLine380_37(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub AddItem422_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load442_8(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call SubTotal478_7(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Print325_31(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub Address422_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find479_11(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call SubTotal221_12(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call FindNext446_9(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Sub422_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine142_35(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call SubTotal189_32(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call FindNext165_26(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub Total422_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll374_29(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call PrintLine195_18(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Print348_20(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub SubTotal422_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem212_17(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Address119_15(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Add314_10(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Load422_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add105_39(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Print410_18(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call SubTotal398_15(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub LoadAll422_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext450_5(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call FindNext336_11(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call FindNext358_37(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub Print422_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print124_4(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Address50_36(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call LoadAll271_12(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function PrintLine422_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem227_38(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Total382_6(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call FindNext380_3(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub Find422_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll71_32(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call PrintLine101_4(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call SubTotal63_38(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub FindNext422_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add107_1(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Find444_22(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call PrintLine290_7(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Add422_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem66_31(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Load259_35(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call LoadAll481_30(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub AddItem422_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find156_10(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call PrintLine457_8(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call FindNext377_18(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub Address422_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll410_17(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call SubTotal145_16(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call FindNext147_8(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Public Function Sub422_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print251_21(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call Load92_22(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Print383_33(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Function
Sub Total422_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load76_2(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call PrintLine201_36(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Sub262_5(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
Private Sub SubTotal422_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext101_18(i) ' calls another
    total = total + x * 1 + Counter422
    total = total + x * 2 + Counter422
    total = total + x * 3 + Counter422
    Call PrintLine52_5(i) ' calls another
    total = total + x * 5 + Counter422
    total = total + x * 6 + Counter422
    total = total + x * 7 + Counter422
    Call Load443_19(i) ' calls another
    total = total + x * 9 + Counter422
    total = total + x * 10 + Counter422
    total = total + x * 11 + Counter422
End Sub
