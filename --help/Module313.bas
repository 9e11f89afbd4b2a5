Attribute VB_Name = "Module313"
Option Explicit
Declare Function GetTick313& Lib "kernel32" ()
Global Counter313 As Long
Global Const LIMIT313 = 100 ' upper bound
Private Sub AddItem313_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load77_13(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call SubTotal352_37(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Find191_11(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function Address313_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub337_2(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call LoadAll296_23(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call SubTotal15_38(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Sub313_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total467_17(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Load15_39(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call LoadAll205_6(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub Total313_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load323_7(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call AddItem410_11(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call PrintLine35_10(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function SubTotal313_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find492_34(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Address2_12(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Add256_8(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Load313_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add177_39(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call FindNext311_36(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call AddItem12_25(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub LoadAll313_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll385_30(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Address458_24(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Total315_1(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function Print313_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load117_21(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call PrintLine496_29(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call AddItem67_18(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub PrintLine313_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal278_3(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call AddItem141_4(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call SubTotal408_17(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub Find313_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load255_27(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Sub476_31(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call LoadAll249_10(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function FindNext313_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address229_37(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call LoadAll132_19(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Sub346_29(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Add313_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find419_23(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call SubTotal312_17(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call LoadAll331_36(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub AddItem313_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address328_34(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Add194_22(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call LoadAll122_29(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function Address313_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext207_20(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Sub129_6(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call PrintLine463_14(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Sub313_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find416_14(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call AddItem243_34(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Total78_34(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub Total313_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address403_31(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call AddItem470_23(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Find322_24(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function SubTotal313_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll294_13(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Add135_21(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Total105_19(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Load313_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load354_36(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Find347_23(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call PrintLine288_9(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub LoadAll313_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem203_26(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call FindNext117_2(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Find106_24(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function Print313_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext224_3(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Print431_33(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call AddItem16_33(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub PrintLine313_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll378_1(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Add24_24(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call SubTotal13_28(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub Find313_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load456_18(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Address246_32(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Find82_0(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function FindNext313_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load492_30(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call AddItem120_37(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call FindNext413_30(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Add313_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find66_16(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Load437_1(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Address166_28(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub AddItem313_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add126_6(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Find102_28(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Total37_15(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function Address313_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load380_22(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Sub491_16(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call PrintLine46_11(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Sub313_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine369_36(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Print20_0(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call AddItem66_7(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub Total313_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address280_22(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call LoadAll57_34(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Add52_32(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function SubTotal313_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print45_11(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Find313_33(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Add129_15(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Load313_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine1_20(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Sub40_23(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Sub299_16(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub LoadAll313_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load196_2(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Load185_25(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call FindNext220_31(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function Print313_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find416_2(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call FindNext142_13(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call LoadAll417_10(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub PrintLine313_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext368_15(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Load251_31(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Address280_10(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub Find313_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address32_30(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call PrintLine68_37(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Add40_20(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function FindNext313_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine180_9(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Total287_17(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call AddItem202_15(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Add313_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find391_3(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Total469_15(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Print79_25(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub AddItem313_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub477_6(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Find16_18(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Sub275_28(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Public Function Address313_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub39_12(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call AddItem347_2(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call Add180_24(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Function
Sub Sub313_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add275_1(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Find445_21(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call AddItem264_37(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
Private Sub Total313_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print476_24(i) ' calls another
    total = total + x * 1 + Counter313
    total = total + x * 2 + Counter313
    total = total + x * 3 + Counter313
    Call Sub248_31(i) ' calls another
    total = total + x * 5 + Counter313
    total = total + x * 6 + Counter313
    total = total + x * 7 + Counter313
    Call SubTotal236_9(i) ' calls another
    total = total + x * 9 + Counter313
    total = total + x * 10 + Counter313
    total = total + x * 11 + Counter313
End Sub
