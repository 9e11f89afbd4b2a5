Attribute VB_Name = "Module44"
Option Explicit
Declare Function GetTick44& Lib "kernel32" ()
Global Counter44 As Long
Global Const LIMIT44 = 100 ' upper bound
Private Sub Print44_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine455_10(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Total425_11(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Find291_19(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function PrintLine44_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub323_28(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call LoadAll84_7(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Total494_26(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub Find44_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll390_13(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Total371_5(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call AddItem397_0(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub FindNext44_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub24_27(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call PrintLine278_19(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call SubTotal14_15(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function Add44_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load376_2(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Load480_6(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call LoadAll195_28(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub AddItem44_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem73_0(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call FindNext90_17(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call LoadAll210_13(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub Address44_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine260_1(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Print290_6(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call AddItem485_8(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function Sub44_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine113_4(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Print68_24(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Load232_38(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub Total44_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address188_18(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call SubTotal73_4(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Load53_1(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub SubTotal44_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find33_37(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call AddItem470_23(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Add97_23(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function Load44_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem340_9(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call PrintLine256_29(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Total437_23(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub LoadAll44_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add30_30(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Print151_25(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Find497_29(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub Print44_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load184_2(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call SubTotal424_37(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Print208_4(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function PrintLine44_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add222_30(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Load308_10(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Print10_34(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub Find44_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total238_18(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Address113_33(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call SubTotal338_3(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub FindNext44_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address28_34(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Sub483_0(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call LoadAll154_9(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function Add44_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal221_24(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Add408_24(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call PrintLine301_20(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub AddItem44_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address405_5(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Load291_3(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call LoadAll177_34(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub Address44_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address325_25(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call FindNext179_24(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call AddItem265_24(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function Sub44_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext379_28(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Sub54_21(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call SubTotal382_31(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub Total44_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address479_15(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Print378_2(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Print326_6(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub SubTotal44_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem413_8(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Address158_24(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Sub2_13(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function Load44_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total161_23(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call AddItem195_34(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Print337_19(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub LoadAll44_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print68_12(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call LoadAll90_37(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Print51_17(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub Print44_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address175_19(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Total310_18(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Sub49_14(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function PrintLine44_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine433_32(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Load108_30(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call PrintLine356_25(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub Find44_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load459_3(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Print268_16(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Total37_27(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub FindNext44_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print419_21(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call FindNext262_37(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call FindNext369_14(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function Add44_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load490_8(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Sub207_0(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call LoadAll384_19(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub AddItem44_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find75_19(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Find109_33(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call LoadAll217_30(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub Address44_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find306_28(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Load82_32(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call PrintLine309_24(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function Sub44_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add406_14(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Find486_28(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Find460_6(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub Total44_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load17_25(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Address125_33(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Find34_36(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub SubTotal44_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address270_20(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Sub442_5(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call SubTotal362_27(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function Load44_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem54_19(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Address440_30(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call FindNext215_36(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub LoadAll44_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find59_11(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call AddItem219_22(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call FindNext183_8(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub Print44_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine141_36(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Sub403_32(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Add280_20(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Public Function PrintLine44_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print108_20(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Print61_7(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Address449_9(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Function
Sub Find44_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address120_14(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Sub364_11(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call Print373_31(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
Private Sub FindNext44_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address475_19(i) ' calls another
    total = total + x * 1 + Counter44
    total = total + x * 2 + Counter44
    total = total + x * 3 + Counter44
    Call Load42_36(i) ' calls another
    total = total + x * 5 + Counter44
    total = total + x * 6 + Counter44
    total = total + x * 7 + Counter44
    Call SubTotal440_33(i) ' calls another
    total = total + x * 9 + Counter44
    total = total + x * 10 + Counter44
    total = total + x * 11 + Counter44
End Sub
