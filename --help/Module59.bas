Attribute VB_Name = "Module59"
Option Explicit
Declare Function GetTick59& Lib "kernel32" ()
Global Counter59 As Long
Global Const LIMIT59 = 100 ' upper bound
Private Sub FindNext59_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total69_31(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call SubTotal398_27(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Find22_12(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Add59_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address46_16(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Load300_6(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Find130_24(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub AddItem59_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load72_30(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Address234_32(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Find63_19(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub Address59_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find389_29(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call SubTotal314_3(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Load228_18(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Sub59_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add141_15(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call SubTotal438_11(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Print474_2(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub Total59_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine109_20(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Find252_22(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call SubTotal365_36(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub SubTotal59_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add235_17(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Load18_12(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Find456_10(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Load59_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find18_4(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Print459_29(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Address421_1(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub LoadAll59_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll34_21(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Find48_10(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call SubTotal76_1(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub Print59_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add331_5(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Sub236_19(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call SubTotal182_15(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function PrintLine59_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total208_24(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Load64_38(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Add11_25(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub Find59_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext115_28(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Address487_31(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Sub231_36(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub FindNext59_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load271_35(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call FindNext438_17(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Total42_22(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Add59_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine285_36(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call AddItem227_14(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Load187_23(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub AddItem59_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add95_13(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call FindNext44_27(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call FindNext330_29(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub Address59_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub235_20(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call AddItem67_18(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call LoadAll330_37(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Sub59_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print353_3(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Sub56_7(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call FindNext98_9(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub Total59_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total61_3(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Print317_39(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Print109_19(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub SubTotal59_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine379_2(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call SubTotal286_7(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Sub408_39(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Load59_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal256_37(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Address436_22(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Total368_8(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub LoadAll59_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub396_27(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call SubTotal114_23(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Address262_16(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub Print59_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext118_25(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Add403_29(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Load244_2(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function PrintLine59_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address424_34(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Total283_33(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Find414_16(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub Find59_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address376_34(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Add180_24(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Total440_32(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub FindNext59_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub144_3(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Address338_24(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Load201_9(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Add59_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print166_10(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Sub192_3(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call SubTotal202_19(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub AddItem59_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find107_23(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Address155_3(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Load467_31(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub Address59_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll170_5(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Find436_6(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Add362_10(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Sub59_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal231_14(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call AddItem159_10(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Address105_5(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub Total59_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find320_38(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call PrintLine32_37(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call AddItem480_13(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub SubTotal59_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print117_35(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call PrintLine30_15(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call AddItem211_30(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Load59_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine309_24(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Total390_10(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call SubTotal85_16(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub LoadAll59_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find126_16(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call AddItem179_14(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call LoadAll284_35(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub Print59_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load173_25(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Total299_29(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Add429_3(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function PrintLine59_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub200_19(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Address122_24(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call FindNext461_30(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub Find59_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find305_29(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call PrintLine164_13(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call AddItem407_14(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub FindNext59_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext39_32(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Find440_14(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Load135_39(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Public Function Add59_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total251_29(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call FindNext207_32(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call LoadAll395_8(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Function
Sub AddItem59_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem176_29(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Total439_21(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Find316_18(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
Private Sub Address59_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add471_9(i) ' calls another
    total = total + x * 1 + Counter59
    total = total + x * 2 + Counter59
    total = total + x * 3 + Counter59
    Call Load366_36(i) ' calls another
    total = total + x * 5 + Counter59
    total = total + x * 6 + Counter59
    total = total + x * 7 + Counter59
    Call Find409_9(i) ' calls another
    total = total + x * 9 + Counter59
    total = total + x * 10 + Counter59
    total = total + x * 11 + Counter59
End Sub
