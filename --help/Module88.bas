Attribute VB_Name = "Module88"
Option Explicit
Declare Function GetTick88& Lib "kernel32" ()
Global Counter88 As Long
Global Const LIMIT88 = 100 ' upper bound
Private Sub Total88_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add379_29(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call SubTotal161_24(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Total330_22(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function SubTotal88_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll410_17(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Total85_39(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Find93_37(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Load88_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal110_3(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Find22_12(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call AddItem276_25(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub LoadAll88_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load2_28(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call PrintLine76_17(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Find39_7(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function Print88_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub3_0(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Load431_7(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Address153_17(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub PrintLine88_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem314_23(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Address72_2(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call PrintLine62_7(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub Find88_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address222_20(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Print454_22(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Total18_22(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function FindNext88_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total412_24(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Add129_39(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call AddItem143_26(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Add88_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address455_15(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call FindNext40_7(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call FindNext73_22(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub AddItem88_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll270_1(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Load225_21(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Address188_6(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function Address88_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll24_7(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call FindNext111_20(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call FindNext300_23(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Sub88_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total53_23(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Address498_8(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call PrintLine96_33(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub Total88_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine91_14(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Sub360_39(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Sub226_29(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function SubTotal88_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll376_39(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Add301_11(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Total129_19(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Load88_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext92_39(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call SubTotal103_22(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Load57_21(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub LoadAll88_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal291_38(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call AddItem144_1(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call SubTotal347_30(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function Print88_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load281_13(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Sub136_23(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Sub252_27(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub PrintLine88_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load339_27(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call PrintLine194_19(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Sub374_25(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub Find88_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add132_12(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call SubTotal112_37(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Print250_10(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function FindNext88_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address479_3(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call PrintLine82_35(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Add7_17(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Add88_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add131_13(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call PrintLine324_21(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call FindNext221_30(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub AddItem88_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll329_26(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call AddItem107_2(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Sub444_15(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function Address88_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add276_0(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Add214_26(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call AddItem373_24(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Sub88_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print268_16(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Add56_28(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Sub211_8(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub Total88_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add364_20(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Find494_8(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call PrintLine200_1(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function SubTotal88_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load3_27(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Load69_21(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call LoadAll147_28(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Load88_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print271_1(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call FindNext214_13(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Load450_12(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub LoadAll88_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print35_9(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Sub398_1(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call AddItem19_6(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function Print88_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext44_15(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Sub291_24(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call FindNext67_16(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub PrintLine88_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find343_39(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Add77_19(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call SubTotal383_6(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub Find88_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add59_25(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Find247_3(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call AddItem66_31(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function FindNext88_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total256_36(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Load126_0(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call LoadAll466_9(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Add88_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find131_11(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Print395_21(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call LoadAll126_37(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub AddItem88_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load15_3(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Address146_12(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Find308_14(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function Address88_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem265_36(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Add397_23(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Address374_0(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Sub88_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal311_30(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call SubTotal367_10(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Add102_30(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub Total88_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem126_7(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call SubTotal62_3(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call LoadAll171_28(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Public Function SubTotal88_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load347_31(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call LoadAll415_12(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call Sub134_25(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Function
Sub Load88_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load339_15(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call Add453_15(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call LoadAll184_3(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
Private Sub LoadAll88_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total328_36(i) ' calls another
    total = total + x * 1 + Counter88
    total = total + x * 2 + Counter88
    total = total + x * 3 + Counter88
    Call LoadAll17_14(i) ' calls another
    total = total + x * 5 + Counter88
    total = total + x * 6 + Counter88
    total = total + x * 7 + Counter88
    Call FindNext418_13(i) ' calls another
    total = total + x * 9 + Counter88
    total = total + x * 10 + Counter88
    total = total + x * 11 + Counter88
End Sub
