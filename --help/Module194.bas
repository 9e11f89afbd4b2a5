Attribute VB_Name = "Module194"
Option Explicit
Declare Function GetTick194& Lib "kernel32" ()
Global Counter194 As Long
Global Const LIMIT194 = 100 ' upper bound
Private Sub Address194_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem499_6(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Address173_21(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Sub432_27(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Sub194_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address207_35(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Add37_11(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Load336_30(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub Total194_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add71_13(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Find452_26(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Add492_36(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub SubTotal194_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub241_26(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call PrintLine289_8(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call PrintLine458_31(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Load194_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find11_35(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Print349_31(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call AddItem118_15(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub LoadAll194_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine326_31(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Total164_8(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Load50_4(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub Print194_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print35_9(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Address403_31(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Total398_2(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function PrintLine194_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load375_15(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Add275_37(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call LoadAll165_22(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub Find194_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address419_27(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Total234_22(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Load34_32(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub FindNext194_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext116_27(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Add396_36(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Find483_31(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Add194_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll154_21(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call FindNext57_2(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Add155_37(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub AddItem194_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address282_8(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Load364_14(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Total270_22(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub Address194_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address481_1(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call PrintLine178_11(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call FindNext226_1(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Sub194_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll460_39(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call AddItem277_0(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Find310_36(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub Total194_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub457_38(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Add178_2(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Find332_26(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub SubTotal194_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub225_18(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Add165_15(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Add258_18(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Load194_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext495_32(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call SubTotal426_11(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Address11_27(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub LoadAll194_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total440_20(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call AddItem211_18(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Find438_28(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub Print194_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load79_11(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Sub361_26(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Sub470_13(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function PrintLine194_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address334_4(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call AddItem382_39(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Address399_11(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub Find194_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address294_20(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call FindNext81_26(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Total373_3(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub FindNext194_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add274_2(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call PrintLine303_30(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Print369_23(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Add194_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total153_31(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Sub268_35(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Address62_12(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub AddItem194_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine123_30(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Total101_23(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call LoadAll394_33(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub Address194_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print217_31(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call FindNext321_26(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Find355_15(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Sub194_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address341_9(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Find408_34(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call PrintLine356_13(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub Total194_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll139_12(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Load420_6(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Load240_18(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub SubTotal194_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total55_21(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Total99_37(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Total254_26(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Load194_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print387_29(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Address158_0(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Add142_14(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub LoadAll194_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem378_19(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Find34_12(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call FindNext29_30(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub Print194_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add384_12(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Sub460_11(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call FindNext477_14(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function PrintLine194_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print420_20(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call FindNext103_28(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Load399_15(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub Find194_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address5_9(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Find165_13(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Load312_30(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub FindNext194_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine468_33(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Sub189_6(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call AddItem263_14(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Add194_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add419_37(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Add221_31(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call SubTotal486_11(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub AddItem194_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load462_24(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call FindNext437_18(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call AddItem266_35(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub Address194_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem381_16(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Sub68_7(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Add235_29(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Public Function Sub194_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address188_18(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Load468_30(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call PrintLine134_31(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Function
Sub Total194_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print319_13(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Address407_15(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Total225_7(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
Private Sub SubTotal194_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine33_0(i) ' calls another
    total = total + x * 1 + Counter194
    total = total + x * 2 + Counter194
    total = total + x * 3 + Counter194
    Call Find8_14(i) ' calls another
    total = total + x * 5 + Counter194
    total = total + x * 6 + Counter194
    total = total + x * 7 + Counter194
    Call Sub345_6(i) ' calls another
    total = total + x * 9 + Counter194
    total = total + x * 10 + Counter194
    total = total + x * 11 + Counter194
End Sub
