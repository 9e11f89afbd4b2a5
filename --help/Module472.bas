Attribute VB_Name = "Module472"
Option Explicit
Declare Function GetTick472& Lib "kernel32" ()
Global Counter472 As Long
Global Const LIMIT472 = 100 ' upper bound
Private Sub Total472_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load262_20(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call FindNext313_22(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call AddItem334_15(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function SubTotal472_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext307_4(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Sub436_35(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Load474_36(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Load472_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem404_5(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call FindNext134_9(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call SubTotal45_8(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub LoadAll472_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total281_23(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Print4_28(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Print170_6(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function Print472_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine79_2(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Load55_23(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Print368_36(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub PrintLine472_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine399_6(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call PrintLine105_24(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Address55_31(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub Find472_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address475_31(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Sub424_11(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call AddItem187_18(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function FindNext472_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem358_3(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Add105_27(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call AddItem405_16(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Add472_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load234_24(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call LoadAll343_36(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Print457_7(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub AddItem472_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print270_26(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call LoadAll385_18(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Total180_4(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function Address472_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load458_4(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address306_8(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Load158_16(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Sub472_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load3_39(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call SubTotal122_27(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Address312_2(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub Total472_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem48_1(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Load36_30(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Find14_32(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function SubTotal472_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load153_21(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call FindNext2_33(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Print428_12(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Load472_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll221_14(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address120_38(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call LoadAll88_15(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub LoadAll472_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total185_11(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address408_14(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Total351_25(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function Print472_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext489_38(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call FindNext162_5(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call LoadAll395_8(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub PrintLine472_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total1_3(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address11_15(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Add62_22(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub Find472_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll463_24(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Sub351_36(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Load452_10(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function FindNext472_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal247_34(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address23_27(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Load35_19(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Add472_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal312_17(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call LoadAll420_7(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Total446_38(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub AddItem472_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address260_30(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call AddItem56_5(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call LoadAll404_11(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function Address472_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address301_13(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Total455_5(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Total224_20(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Sub472_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load460_14(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call PrintLine31_2(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call PrintLine131_10(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub Total472_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load398_16(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Find429_1(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Print348_32(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function SubTotal472_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem142_15(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address175_19(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call SubTotal343_22(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Load472_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext16_31(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Total477_7(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call LoadAll174_25(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub LoadAll472_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total122_26(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Total111_37(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Total243_37(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function Print472_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll164_23(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Add276_24(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call FindNext209_18(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub PrintLine472_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address144_14(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call LoadAll381_10(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call LoadAll158_29(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub Find472_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find62_8(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Find211_39(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Sub124_11(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function FindNext472_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll257_38(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Print151_13(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Sub3_12(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Add472_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total279_37(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Find32_2(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call LoadAll397_6(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub AddItem472_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total419_29(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Sub144_39(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Print355_13(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function Address472_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub268_11(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Find67_39(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Sub179_28(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Sub472_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll313_6(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address61_1(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Load357_21(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub Total472_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find166_36(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call LoadAll120_31(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call FindNext413_30(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Public Function SubTotal472_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total386_14(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address113_9(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Sub347_28(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Function
Sub Load472_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find372_22(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address50_36(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Find188_38(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
Private Sub LoadAll472_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub31_8(i) ' calls another
    total = total + x * 1 + Counter472
    total = total + x * 2 + Counter472
    total = total + x * 3 + Counter472
    Call Address275_39(i) ' calls another
    total = total + x * 5 + Counter472
    total = total + x * 6 + Counter472
    total = total + x * 7 + Counter472
    Call Load331_35(i) ' calls another
    total = total + x * 9 + Counter472
    total = total + x * 10 + Counter472
    total = total + x * 11 + Counter472
End Sub
