Attribute VB_Name = "Module128"
Option Explicit
Declare Function GetTick128& Lib "kernel32" ()
Global Counter128 As Long
Global Const LIMIT128 = 100 ' upper bound
Private Sub Print128_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal416_21(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call FindNext465_38(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Add157_35(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function PrintLine128_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub133_26(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call AddItem155_26(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Find142_12(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub Find128_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine162_15(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call AddItem246_19(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call SubTotal174_23(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub FindNext128_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem40_33(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Address189_5(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Sub14_37(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function Add128_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add287_37(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Find319_3(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Sub230_37(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub AddItem128_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll116_23(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call PrintLine360_9(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Find206_32(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub Address128_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine298_23(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Load447_3(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call PrintLine406_23(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function Sub128_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine495_30(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call AddItem388_33(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Sub185_22(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub Total128_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub39_0(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Address445_13(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Total89_35(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub SubTotal128_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print453_23(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call AddItem368_17(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call SubTotal122_27(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function Load128_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal497_36(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Add453_3(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Sub20_19(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub LoadAll128_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address122_0(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Find332_38(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call FindNext147_32(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub Print128_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext93_2(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Load305_37(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call AddItem437_20(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function PrintLine128_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add403_29(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Address265_37(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call AddItem441_28(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub Find128_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load262_20(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call LoadAll356_35(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Sub316_23(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub FindNext128_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine381_0(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call FindNext393_26(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Print223_37(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function Add128_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find153_25(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Address271_7(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call SubTotal327_2(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub AddItem128_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print251_33(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Total316_12(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Address46_28(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub Address128_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext152_3(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Find137_29(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call SubTotal288_29(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function Sub128_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address320_30(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call PrintLine197_16(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call LoadAll133_18(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub Total128_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine406_35(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Sub149_22(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Load394_20(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub SubTotal128_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address263_15(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Find374_20(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call AddItem66_7(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function Load128_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address9_5(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Sub216_15(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Sub335_16(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub LoadAll128_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext77_6(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call PrintLine428_25(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Address171_35(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub Print128_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print46_34(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call PrintLine203_34(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Address325_37(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function PrintLine128_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub282_9(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Print72_20(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Address240_2(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub Find128_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine29_16(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Find91_27(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Load425_37(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub FindNext128_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load219_27(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Print276_32(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Print494_6(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function Add128_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total314_38(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Load273_21(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Load150_0(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub AddItem128_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll282_25(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call LoadAll239_32(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Add337_35(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub Address128_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load88_2(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Total167_29(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call LoadAll75_16(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function Sub128_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub392_31(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call SubTotal417_32(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Add170_22(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub Total128_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll95_8(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Find110_8(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Load210_0(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub SubTotal128_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find350_20(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Address60_2(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Total380_8(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function Load128_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal27_38(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call LoadAll316_27(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call AddItem299_26(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub LoadAll128_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total238_18(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call AddItem261_28(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Load169_29(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub Print128_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub455_16(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Sub399_24(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Sub0_39(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Public Function PrintLine128_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal252_5(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call FindNext149_30(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call Total270_10(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Function
Sub Find128_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine473_4(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Total100_24(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call AddItem241_24(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
Private Sub FindNext128_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add84_24(i) ' calls another
    total = total + x * 1 + Counter128
    total = total + x * 2 + Counter128
    total = total + x * 3 + Counter128
    Call Address12_38(i) ' calls another
    total = total + x * 5 + Counter128
    total = total + x * 6 + Counter128
    total = total + x * 7 + Counter128
    Call AddItem96_25(i) ' calls another
    total = total + x * 9 + Counter128
    total = total + x * 10 + Counter128
    total = total + x * 11 + Counter128
End Sub
