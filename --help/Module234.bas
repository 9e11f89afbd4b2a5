Attribute VB_Name = "Module234"
Option Explicit
Declare Function GetTick234& Lib "kernel32" ()
Global Counter234 As Long
Global Const LIMIT234 = 100 ' upper bound
Private Sub Load234_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find416_38(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call LoadAll400_39(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Total443_17(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function LoadAll234_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add368_4(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call LoadAll397_6(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Address321_17(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub Print234_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print352_28(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Find7_39(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Add335_1(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub PrintLine234_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print426_26(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call FindNext373_22(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call PrintLine331_38(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function Find234_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem189_16(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call SubTotal288_17(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Load271_35(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub FindNext234_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print7_1(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call LoadAll159_4(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call FindNext390_5(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub Add234_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load197_37(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call AddItem464_5(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call LoadAll142_33(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function AddItem234_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal199_10(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Print353_15(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Print300_8(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub Address234_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal348_17(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call AddItem371_14(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Sub485_22(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub Sub234_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll417_10(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call FindNext31_28(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call PrintLine273_24(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function Total234_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load425_13(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call PrintLine277_20(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call AddItem498_19(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub SubTotal234_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub352_35(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Address314_12(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Load352_38(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub Load234_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal409_16(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Add246_30(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Sub408_39(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function LoadAll234_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total170_38(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Find479_11(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call LoadAll131_32(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub Print234_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine128_25(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call SubTotal71_30(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Print268_16(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub PrintLine234_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine327_18(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Load222_12(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call SubTotal332_21(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function Find234_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print193_7(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Sub87_0(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call SubTotal18_23(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub FindNext234_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total251_5(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call LoadAll306_1(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call PrintLine115_38(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub Add234_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine241_20(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Total484_0(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Sub107_28(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function AddItem234_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find393_25(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Total206_26(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Find338_32(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub Address234_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add269_31(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Load460_2(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call SubTotal371_30(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub Sub234_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll464_11(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Add98_22(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Total339_25(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function Total234_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find56_26(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call AddItem291_34(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call PrintLine409_32(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub SubTotal234_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add108_12(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Print453_23(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call SubTotal306_35(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub Load234_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print444_32(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call FindNext173_6(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Find141_1(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function LoadAll234_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub352_23(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call LoadAll168_7(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Find145_21(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub Print234_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find178_36(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call FindNext9_38(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Find308_2(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub PrintLine234_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load291_3(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call FindNext172_31(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call AddItem252_1(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function Find234_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine370_35(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Print464_24(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call SubTotal334_31(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub FindNext234_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find76_30(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Total132_16(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Address29_21(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub Add234_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find149_5(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Add423_9(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Load485_25(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function AddItem234_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add175_5(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Address443_27(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Total355_21(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub Address234_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load77_25(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Total183_25(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Print118_22(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub Sub234_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total85_39(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Total176_8(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Find345_13(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function Total234_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load12_30(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call LoadAll211_24(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call Find315_31(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub SubTotal234_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub170_13(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call LoadAll462_25(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call PrintLine185_4(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub Load234_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll484_15(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call PrintLine446_7(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call FindNext491_24(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Public Function LoadAll234_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem468_13(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Load29_37(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call SubTotal477_20(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Function
Sub Print234_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find278_8(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call SubTotal246_23(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call SubTotal297_20(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
Private Sub PrintLine234_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll76_3(i) ' calls another
    total = total + x * 1 + Counter234
    total = total + x * 2 + Counter234
    total = total + x * 3 + Counter234
    Call Sub375_36(i) ' calls another
    total = total + x * 5 + Counter234
    total = total + x * 6 + Counter234
    total = total + x * 7 + Counter234
    Call LoadAll320_23(i) ' calls another
    total = total + x * 9 + Counter234
    total = total + x * 10 + Counter234
    total = total + x * 11 + Counter234
End Sub
