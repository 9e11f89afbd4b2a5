Attribute VB_Name = "Module392"
Option Explicit
Declare Function GetTick392& Lib "kernel32" ()
Global Counter392 As Long
Global Const LIMIT392 = 100 ' upper bound
Private Sub Print392_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem143_38(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Load468_30(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call AddItem436_33(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function PrintLine392_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll72_31(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Load258_0(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Sub167_16(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub Find392_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total340_24(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Sub433_38(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Load113_37(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub FindNext392_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext182_9(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call FindNext56_3(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Sub68_31(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function Add392_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print220_4(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call AddItem251_14(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Address379_7(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub AddItem392_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem142_27(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Find201_37(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call LoadAll451_36(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub Address392_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load216_18(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Sub102_21(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Find483_31(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function Sub392_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal410_27(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Find497_5(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call LoadAll382_9(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub Total392_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address124_10(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Sub471_0(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Print146_30(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub SubTotal392_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal231_2(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Print422_30(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call FindNext468_23(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function Load392_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print182_18(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call PrintLine211_26(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call PrintLine153_0(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub LoadAll392_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total234_34(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Print0_32(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Address338_36(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub Print392_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll413_26(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call FindNext212_15(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call FindNext166_25(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function PrintLine392_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub420_39(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call AddItem235_6(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Address1_37(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub Find392_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine55_26(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call SubTotal149_0(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Load14_16(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub FindNext392_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load76_14(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call FindNext285_26(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Address394_16(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function Add392_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll355_12(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Load188_34(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Find271_27(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub AddItem392_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total244_12(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Find244_6(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call AddItem274_39(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub Address392_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print428_36(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call SubTotal235_34(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Print252_20(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function Sub392_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total344_20(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Print383_9(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Sub264_15(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub Total392_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address167_15(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Address211_7(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call FindNext275_12(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub SubTotal392_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address72_14(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call PrintLine381_12(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Find480_22(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function Load392_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find14_32(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Add204_0(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Load20_34(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub LoadAll392_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address213_17(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Load67_35(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Print370_22(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub Print392_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address375_35(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Total314_2(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Print389_3(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function PrintLine392_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem306_31(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Print458_6(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Sub448_23(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub Find392_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine25_20(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Total241_27(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Print77_27(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub FindNext392_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total209_23(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call SubTotal468_17(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call AddItem229_36(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function Add392_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find225_13(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Sub430_17(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call FindNext52_7(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub AddItem392_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find142_36(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call SubTotal109_4(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Load13_5(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub Address392_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address56_30(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call AddItem442_15(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Find415_27(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function Sub392_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem364_21(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Address320_18(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Find101_5(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub Total392_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll52_3(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Print303_29(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call AddItem341_32(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub SubTotal392_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem44_17(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Total394_30(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call SubTotal265_16(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function Load392_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total348_4(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Load0_6(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call FindNext110_21(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub LoadAll392_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem258_19(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Address362_12(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call FindNext204_23(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub Print392_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load446_16(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call AddItem377_8(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Print179_9(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Public Function PrintLine392_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine430_35(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Load275_19(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call SubTotal479_6(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Function
Sub Find392_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub314_37(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call AddItem254_35(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Sub260_19(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
Private Sub FindNext392_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add299_13(i) ' calls another
    total = total + x * 1 + Counter392
    total = total + x * 2 + Counter392
    total = total + x * 3 + Counter392
    Call Sub396_39(i) ' calls another
    total = total + x * 5 + Counter392
    total = total + x * 6 + Counter392
    total = total + x * 7 + Counter392
    Call Sub177_6(i) ' calls another
    total = total + x * 9 + Counter392
    total = total + x * 10 + Counter392
    total = total + x * 11 + Counter392
End Sub
