Attribute VB_Name = "Module407"
Option Explicit
Declare Function GetTick407& Lib "kernel32" ()
Global Counter407 As Long
Global Const LIMIT407 = 100 ' upper bound
Private Sub FindNext407_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem263_14(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Load129_33(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Sub359_28(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Add407_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext63_32(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Sub27_36(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call SubTotal6_23(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub AddItem407_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll373_18(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call LoadAll44_11(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Print448_28(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub Address407_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print165_11(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Load20_10(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Print185_27(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Sub407_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total266_38(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Print491_21(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Total177_7(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub Total407_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine41_16(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Sub244_35(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call AddItem1_0(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub SubTotal407_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add24_12(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Find74_20(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Sub436_35(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Load407_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine103_2(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Load101_1(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call FindNext49_22(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub LoadAll407_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine188_37(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Load223_23(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Find161_5(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub Print407_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem415_30(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Sub201_6(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call SubTotal96_5(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function PrintLine407_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address266_24(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call FindNext388_7(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call SubTotal238_7(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub Find407_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find475_3(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call PrintLine354_15(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Add46_2(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub FindNext407_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub85_14(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call AddItem391_30(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Total270_34(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Add407_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total301_27(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Print278_6(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Print305_39(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub AddItem407_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total71_29(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Add344_16(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Find20_14(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub Address407_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll250_33(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call FindNext199_4(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Find342_16(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Sub407_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal153_8(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Add283_17(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Print44_36(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub Total407_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll29_14(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call SubTotal314_15(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Load329_37(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub SubTotal407_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll480_7(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call LoadAll387_4(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Find267_31(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Load407_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext127_16(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call SubTotal289_28(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call SubTotal446_27(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub LoadAll407_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub455_28(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Address263_15(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Total479_5(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub Print407_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find164_2(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call LoadAll172_27(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Sub303_0(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function PrintLine407_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total51_37(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Sub106_5(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Sub489_18(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub Find407_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll165_10(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Address409_1(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Load192_18(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub FindNext407_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load401_13(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call AddItem453_28(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Address235_19(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Add407_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add32_16(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call PrintLine13_32(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Load107_31(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub AddItem407_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem352_33(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call SubTotal468_17(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call FindNext191_12(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub Address407_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address221_21(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call AddItem111_22(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call PrintLine19_38(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Sub407_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print43_1(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Print15_29(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call SubTotal465_32(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub Total407_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address3_23(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Print248_24(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call SubTotal461_12(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub SubTotal407_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find389_5(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call AddItem91_30(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call FindNext491_36(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Load407_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total148_0(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call FindNext309_38(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Address304_10(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub LoadAll407_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext272_3(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call LoadAll209_26(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Total222_22(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub Print407_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find492_22(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Total237_31(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Address16_34(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function PrintLine407_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print149_3(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call AddItem383_26(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Load158_4(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub Find407_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine363_30(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Sub262_5(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call PrintLine49_32(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub FindNext407_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add284_28(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Print310_34(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Add463_29(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Public Function Add407_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll1_6(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call LoadAll434_29(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Find338_8(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Function
Sub AddItem407_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem225_28(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Load325_17(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call AddItem106_15(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
Private Sub Address407_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext315_8(i) ' calls another
    total = total + x * 1 + Counter407
    total = total + x * 2 + Counter407
    total = total + x * 3 + Counter407
    Call Total38_14(i) ' calls another
    total = total + x * 5 + Counter407
    total = total + x * 6 + Counter407
    total = total + x * 7 + Counter407
    Call Find245_29(i) ' calls another
    total = total + x * 9 + Counter407
    total = total + x * 10 + Counter407
    total = total + x * 11 + Counter407
End Sub
