Attribute VB_Name = "Module278"
Option Explicit
Declare Function GetTick278& Lib "kernel32" ()
Global Counter278 As Long
Global Const LIMIT278 = 100 ' upper bound
Private Sub Address278_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print101_15(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call SubTotal148_37(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call FindNext27_8(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Sub278_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal438_23(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call PrintLine338_19(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call LoadAll72_19(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub Total278_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll401_2(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Sub433_2(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Add339_33(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub SubTotal278_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add103_5(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call LoadAll237_34(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Load77_1(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Load278_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load73_29(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call LoadAll343_0(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Load473_37(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub LoadAll278_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub306_33(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call LoadAll378_13(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call LoadAll193_30(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub Print278_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub474_9(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call AddItem192_37(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Total146_2(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function PrintLine278_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add157_11(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call SubTotal86_39(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call SubTotal162_23(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub Find278_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address387_23(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Add242_22(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call SubTotal348_5(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub FindNext278_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem266_23(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Print475_13(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Load76_38(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Add278_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print409_31(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call LoadAll108_19(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Sub423_24(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub AddItem278_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find268_30(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call AddItem406_3(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Total143_5(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub Address278_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add107_25(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Add416_28(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Total79_21(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Sub278_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address269_21(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Total331_21(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Address7_31(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub Total278_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal24_17(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call SubTotal394_19(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Total410_2(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub SubTotal278_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine114_39(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Find151_27(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call SubTotal312_5(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Load278_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal435_26(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call FindNext120_11(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Find455_23(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub LoadAll278_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print34_10(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Print67_13(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Load258_12(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub Print278_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal357_20(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call FindNext310_37(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Add132_36(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function PrintLine278_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub184_11(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call FindNext319_4(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Total227_29(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub Find278_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub392_19(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Find0_10(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Sub23_28(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub FindNext278_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext3_20(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Print70_22(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call LoadAll487_12(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Add278_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total44_20(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Print33_35(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Sub97_26(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub AddItem278_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add479_1(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Sub262_17(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Sub218_37(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub Address278_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext25_34(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call PrintLine424_29(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Sub346_29(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Sub278_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine292_17(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call AddItem479_26(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Print388_4(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub Total278_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address348_38(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Sub442_5(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Find475_27(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub SubTotal278_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem367_6(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Find442_36(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Total354_10(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Load278_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext229_34(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call FindNext357_26(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Address210_32(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub LoadAll278_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load328_26(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call LoadAll115_0(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call FindNext230_33(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub Print278_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total166_6(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Print303_5(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call SubTotal69_32(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function PrintLine278_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext197_30(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Add466_26(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Print471_17(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub Find278_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print68_36(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call LoadAll318_25(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call PrintLine440_1(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub FindNext278_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine382_35(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call SubTotal473_24(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call SubTotal431_30(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Add278_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find149_5(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call PrintLine64_29(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Find73_21(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub AddItem278_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem294_31(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call FindNext462_29(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Total84_16(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub Address278_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find394_36(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Sub135_36(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call LoadAll89_38(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Public Function Sub278_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext60_11(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call LoadAll414_1(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Sub281_10(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Function
Sub Total278_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub75_12(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Address267_23(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Add27_9(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
Private Sub SubTotal278_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem101_20(i) ' calls another
    total = total + x * 1 + Counter278
    total = total + x * 2 + Counter278
    total = total + x * 3 + Counter278
    Call Add207_33(i) ' calls another
    total = total + x * 5 + Counter278
    total = total + x * 6 + Counter278
    total = total + x * 7 + Counter278
    Call Find137_5(i) ' calls another
    total = total + x * 9 + Counter278
    total = total + x * 10 + Counter278
    total = total + x * 11 + Counter278
End Sub
