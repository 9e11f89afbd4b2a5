Attribute VB_Name = "Module9"
Option Explicit
Declare Function GetTick9& Lib "kernel32" ()
Global Counter9 As Long
Global Const LIMIT9 = 100 ' upper bound
Private Sub PrintLine9_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext340_31(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Load257_37(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Address433_25(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function Find9_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem58_27(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call FindNext190_37(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call LoadAll174_1(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub FindNext9_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load113_25(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call PrintLine467_10(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Address425_33(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Add9_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add462_30(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Address208_34(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call AddItem272_17(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function AddItem9_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext290_33(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call FindNext57_2(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call LoadAll455_20(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub Address9_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load144_30(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call LoadAll140_11(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Load123_39(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Sub9_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load233_25(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call SubTotal443_18(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Find13_33(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function Total9_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add238_26(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call FindNext477_38(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Find464_26(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub SubTotal9_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address299_39(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Address312_14(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call AddItem353_8(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Load9_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address113_9(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Total388_36(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Total268_36(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function LoadAll9_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add430_26(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call AddItem419_14(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call FindNext295_28(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub Print9_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add72_36(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Address86_0(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Find132_10(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub PrintLine9_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal427_22(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call PrintLine13_32(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Load186_36(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function Find9_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load334_8(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Total360_16(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Add340_20(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub FindNext9_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem67_6(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call FindNext65_6(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Add238_38(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Add9_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add396_24(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Total479_5(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Sub383_16(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function AddItem9_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem364_21(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Add107_37(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Add217_35(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub Address9_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine296_25(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Add276_36(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Address115_31(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Sub9_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add310_14(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call PrintLine327_18(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call FindNext228_11(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function Total9_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal100_37(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call FindNext59_12(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Load378_0(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub SubTotal9_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal305_36(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Sub26_1(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call LoadAll383_32(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Load9_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total498_22(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Print471_29(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Find200_38(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function LoadAll9_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print65_3(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call FindNext189_2(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Address489_17(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub Print9_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem104_29(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call AddItem312_1(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Total229_3(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub PrintLine9_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print142_34(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Load478_32(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call LoadAll220_39(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function Find9_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub278_13(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call SubTotal244_1(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Total3_1(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub FindNext9_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem81_4(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Address181_1(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Total399_25(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Add9_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print72_32(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Address132_26(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Find150_16(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function AddItem9_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total312_16(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call SubTotal412_1(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call FindNext144_11(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub Address9_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find158_20(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call LoadAll297_10(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call PrintLine3_30(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Sub9_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem181_24(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Load414_12(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Find201_37(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function Total9_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll49_18(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Address465_5(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Total470_26(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub SubTotal9_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem3_10(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Load343_11(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Total147_25(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Load9_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load197_1(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Load119_7(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Find165_37(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function LoadAll9_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem279_22(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Total425_11(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Sub224_19(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub Print9_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext162_29(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call FindNext41_18(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Sub128_31(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub PrintLine9_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal387_2(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call AddItem302_35(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Find340_30(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Public Function Find9_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find296_2(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Add40_32(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Load307_35(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Function
Sub FindNext9_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find336_34(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Add419_1(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call Print390_2(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
Private Sub Add9_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine320_37(i) ' calls another
    total = total + x * 1 + Counter9
    total = total + x * 2 + Counter9
    total = total + x * 3 + Counter9
    Call Sub440_19(i) ' calls another
    total = total + x * 5 + Counter9
    total = total + x * 6 + Counter9
    total = total + x * 7 + Counter9
    Call LoadAll12_7(i) ' calls another
    total = total + x * 9 + Counter9
    total = total + x * 10 + Counter9
    total = total + x * 11 + Counter9
End Sub
