Attribute VB_Name = "Module163"
Option Explicit
Declare Function GetTick163& Lib "kernel32" ()
Global Counter163 As Long
Global Const LIMIT163 = 100 ' upper bound
Private Sub LoadAll163_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine282_3(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Address102_8(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call LoadAll465_34(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function Print163_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address359_15(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Load11_7(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Total433_15(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub PrintLine163_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add390_30(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Total416_32(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call PrintLine84_33(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub Find163_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total191_29(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call AddItem316_21(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call SubTotal349_16(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function FindNext163_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub60_27(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Add93_3(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Print446_30(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub Add163_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem495_10(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call LoadAll438_37(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Load40_38(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub AddItem163_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem336_13(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Total109_39(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call FindNext290_33(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function Address163_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print278_6(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Load127_23(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Load431_31(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub Sub163_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub62_1(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call FindNext22_13(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call AddItem196_33(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub Total163_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print50_6(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Add189_27(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Load317_25(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function SubTotal163_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal144_17(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call SubTotal476_21(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Load427_35(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub Load163_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal216_5(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Print125_39(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call LoadAll258_1(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub LoadAll163_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add484_20(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Total47_29(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call LoadAll441_34(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function Print163_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load161_25(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Add379_29(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call PrintLine299_34(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub PrintLine163_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load373_5(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call SubTotal331_10(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call LoadAll137_38(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub Find163_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print499_1(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Print404_0(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Total253_39(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function FindNext163_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal11_6(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call FindNext114_5(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call AddItem339_10(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub Add163_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load280_26(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Load3_3(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Print105_35(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub AddItem163_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add222_30(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call PrintLine380_13(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call FindNext120_11(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function Address163_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total330_10(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Load306_36(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call FindNext49_10(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub Sub163_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load491_19(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Load97_29(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call SubTotal132_5(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub Total163_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load63_3(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Find309_13(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Load469_17(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function SubTotal163_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub400_23(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Print113_27(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call PrintLine412_17(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub Load163_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub458_37(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call SubTotal166_31(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Find130_12(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub LoadAll163_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal251_6(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call FindNext14_33(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Print321_23(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function Print163_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine158_31(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Address393_17(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call PrintLine222_27(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub PrintLine163_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address264_14(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Find225_25(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call SubTotal105_8(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub Find163_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find497_29(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Load18_36(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Total304_24(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function FindNext163_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem211_30(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Find120_22(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Load257_1(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub Add163_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print203_9(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Address123_23(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call PrintLine171_30(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub AddItem163_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load401_25(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Total30_10(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call AddItem305_8(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function Address163_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load356_22(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call FindNext19_28(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call PrintLine236_37(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub Sub163_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem212_5(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call LoadAll483_28(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Total22_6(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub Total163_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine38_7(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Find102_16(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Load10_20(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function SubTotal163_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total261_7(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call SubTotal353_36(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call PrintLine475_14(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub Load163_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext46_25(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Total444_4(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Print470_30(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub LoadAll163_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total408_4(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call LoadAll352_27(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Total402_22(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Public Function Print163_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address463_7(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call PrintLine243_6(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call FindNext300_35(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Function
Sub PrintLine163_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load105_33(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call PrintLine18_15(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Load89_13(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
Private Sub Find163_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext355_28(i) ' calls another
    total = total + x * 1 + Counter163
    total = total + x * 2 + Counter163
    total = total + x * 3 + Counter163
    Call Sub116_31(i) ' calls another
    total = total + x * 5 + Counter163
    total = total + x * 6 + Counter163
    total = total + x * 7 + Counter163
    Call Total112_36(i) ' calls another
    total = total + x * 9 + Counter163
    total = total + x * 10 + Counter163
    total = total + x * 11 + Counter163
End Sub
