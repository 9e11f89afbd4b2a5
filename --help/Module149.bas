Attribute VB_Name = "Module149"
Option Explicit
Declare Function GetTick149& Lib "kernel32" ()
Global Counter149 As Long
Global Const LIMIT149 = 100 ' upper bound
Private Sub SubTotal149_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find428_2(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call AddItem81_4(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call PrintLine124_29(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Load149_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load441_33(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Sub300_39(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Print72_8(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub LoadAll149_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine204_21(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Address417_5(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call FindNext423_20(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub Print149_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem30_19(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call LoadAll412_39(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Address301_25(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function PrintLine149_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem330_7(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call PrintLine415_26(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call SubTotal322_19(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub Find149_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal275_6(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Print337_31(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call SubTotal63_38(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub FindNext149_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine70_35(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call FindNext303_20(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Sub441_6(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Add149_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print148_4(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Add265_35(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call SubTotal495_38(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub AddItem149_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub149_10(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Print247_37(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Load240_30(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub Address149_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find95_23(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Find55_3(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Total152_20(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Sub149_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load295_23(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Load33_9(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call FindNext76_7(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub Total149_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find487_3(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call SubTotal87_38(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call FindNext142_13(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub SubTotal149_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print77_27(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Address264_26(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Total74_26(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Load149_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load19_11(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call LoadAll392_23(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call PrintLine278_19(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub LoadAll149_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll216_19(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call SubTotal87_2(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call SubTotal54_23(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub Print149_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total283_33(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Add371_1(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Address25_37(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function PrintLine149_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll39_4(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Add97_11(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Find355_27(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub Find149_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll102_25(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Find364_30(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Sub424_35(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub FindNext149_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print65_27(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Address26_12(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call LoadAll499_12(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Add149_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add250_2(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Address332_6(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call FindNext467_24(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub AddItem149_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load258_36(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Sub75_36(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Add357_39(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub Address149_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find381_13(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Find396_22(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call AddItem464_29(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Sub149_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total430_30(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call AddItem366_7(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Print108_32(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub Total149_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address105_17(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call LoadAll214_21(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Address18_32(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub SubTotal149_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load292_14(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call LoadAll251_8(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call LoadAll467_8(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Load149_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine490_11(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Add306_18(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Add3_33(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub LoadAll149_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal111_26(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Find26_20(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Load206_28(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub Print149_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine270_27(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call PrintLine403_38(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Load486_36(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function PrintLine149_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address183_23(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Load173_13(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call PrintLine472_5(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub Find149_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address195_23(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Address79_31(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Sub381_6(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub FindNext149_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total50_26(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call FindNext476_27(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call LoadAll235_36(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Add149_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add23_13(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Sub228_27(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Add141_15(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub AddItem149_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub74_37(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Sub394_17(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call LoadAll253_6(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub Address149_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext275_24(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call PrintLine307_26(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Find271_3(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Sub149_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address254_36(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call LoadAll51_28(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call FindNext335_24(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub Total149_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add100_20(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call LoadAll72_7(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Address167_27(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub SubTotal149_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total194_2(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Load81_9(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call PrintLine372_9(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Public Function Load149_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print199_13(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Total18_34(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Print478_10(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Function
Sub LoadAll149_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address451_19(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Find33_25(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call FindNext384_35(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
Private Sub Print149_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total164_8(i) ' calls another
    total = total + x * 1 + Counter149
    total = total + x * 2 + Counter149
    total = total + x * 3 + Counter149
    Call Load321_21(i) ' calls another
    total = total + x * 5 + Counter149
    total = total + x * 6 + Counter149
    total = total + x * 7 + Counter149
    Call Print245_27(i) ' calls another
    total = total + x * 9 + Counter149
    total = total + x * 10 + Counter149
    total = total + x * 11 + Counter149
End Sub
