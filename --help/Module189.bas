Attribute VB_Name = "Module189"
Option Explicit
Declare Function GetTick189& Lib "kernel32" ()
Global Counter189 As Long
Global Const LIMIT189 = 100 ' upper bound
Private Sub PrintLine189_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add324_24(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Address218_36(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Sub258_21(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function Find189_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address386_24(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Address60_2(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Load242_28(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub FindNext189_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find455_35(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Load187_35(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Print56_12(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Add189_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total21_19(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call SubTotal287_6(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call LoadAll411_28(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function AddItem189_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add133_35(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call SubTotal132_17(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Print114_26(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub Address189_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total40_36(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Load137_1(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Address202_28(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Sub189_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext212_3(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call AddItem311_14(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call AddItem87_34(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function Total189_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll475_24(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Total270_22(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Find12_10(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub SubTotal189_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total167_17(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Load137_13(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Sub32_31(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Load189_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll270_25(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Address1_37(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Sub289_26(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function LoadAll189_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub309_18(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call AddItem130_39(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call FindNext165_38(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub Print189_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine43_38(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Sub51_12(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call AddItem280_33(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub PrintLine189_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add237_15(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call LoadAll346_9(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call FindNext86_21(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function Find189_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print96_8(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Sub367_32(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Add120_12(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub FindNext189_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext278_21(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Add15_21(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Find249_25(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Add189_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal39_38(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call SubTotal77_0(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call AddItem36_37(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function AddItem189_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find379_15(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call SubTotal144_17(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call PrintLine81_0(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub Address189_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext414_5(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call SubTotal107_6(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Load290_4(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Sub189_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add350_34(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Total280_36(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Sub3_0(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function Total189_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll275_32(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call FindNext468_23(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Address210_32(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub SubTotal189_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine32_37(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call AddItem125_20(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call SubTotal388_37(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Load189_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub182_25(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call AddItem205_36(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Load69_21(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function LoadAll189_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem79_6(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Sub476_7(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call AddItem128_17(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub Print189_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find46_24(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Sub149_10(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Find191_11(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub PrintLine189_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load290_16(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Print344_24(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call AddItem198_7(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function Find189_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext482_21(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call FindNext135_20(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call SubTotal151_34(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub FindNext189_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total452_32(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call LoadAll293_14(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call FindNext329_30(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Add189_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem100_21(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call AddItem108_25(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Find482_20(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function AddItem189_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print437_27(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Sub43_8(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Print219_29(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub Address189_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find168_10(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Print97_19(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call SubTotal192_5(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Sub189_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll203_8(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Add111_33(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call AddItem325_12(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function Total189_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine311_22(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Add11_37(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call PrintLine412_29(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub SubTotal189_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine8_37(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Load292_38(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Find359_23(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Load189_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address36_38(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Sub363_24(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call SubTotal357_20(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function LoadAll189_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine311_10(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call LoadAll42_13(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Sub382_5(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub Print189_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal334_7(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Find40_6(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Total109_39(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub PrintLine189_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print101_15(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call AddItem13_24(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call AddItem457_12(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Public Function Find189_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load222_12(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call AddItem82_27(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Sub414_21(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Function
Sub FindNext189_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total412_12(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call Total294_34(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call Total120_16(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
Private Sub Add189_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll178_21(i) ' calls another
    total = total + x * 1 + Counter189
    total = total + x * 2 + Counter189
    total = total + x * 3 + Counter189
    Call FindNext495_32(i) ' calls another
    total = total + x * 5 + Counter189
    total = total + x * 6 + Counter189
    total = total + x * 7 + Counter189
    Call AddItem91_18(i) ' calls another
    total = total + x * 9 + Counter189
    total = total + x * 10 + Counter189
    total = total + x * 11 + Counter189
End Sub
