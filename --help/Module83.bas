Attribute VB_Name = "Module83"
Option Explicit
Declare Function GetTick83& Lib "kernel32" ()
Global Counter83 As Long
Global Const LIMIT83 = 100 ' upper bound
Private Sub FindNext83_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext253_34(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call LoadAll244_15(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call LoadAll318_25(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Add83_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine247_2(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call FindNext70_13(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call FindNext230_21(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub AddItem83_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address411_23(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Address495_11(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Load399_27(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub Address83_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll23_20(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call LoadAll70_21(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call SubTotal34_7(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Sub83_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load230_28(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call LoadAll169_18(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call PrintLine451_2(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub Total83_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem192_37(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call LoadAll91_0(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Print371_21(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub SubTotal83_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add3_21(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call LoadAll73_18(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call SubTotal246_35(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Load83_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address1_25(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call AddItem73_24(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Print109_19(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub LoadAll83_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll322_9(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Total418_6(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Address339_35(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub Print83_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print371_9(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Total146_38(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call FindNext402_5(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function PrintLine83_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext439_28(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Add95_25(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Add267_9(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub Find83_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add86_10(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call SubTotal81_20(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call SubTotal314_39(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub FindNext83_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add258_30(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Find183_7(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call PrintLine75_18(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Add83_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal66_23(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call SubTotal478_31(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Address58_4(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub AddItem83_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem328_33(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call FindNext166_37(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call SubTotal397_4(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub Address83_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext433_22(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Sub74_25(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Print106_10(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Sub83_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address34_28(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call SubTotal196_1(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Print484_16(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub Total83_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address386_24(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Load222_0(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call SubTotal80_9(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub SubTotal83_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem145_12(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call AddItem441_16(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Address240_14(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Load83_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext162_29(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call PrintLine348_9(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Print193_19(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub LoadAll83_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total104_32(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call SubTotal264_5(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call SubTotal467_18(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub Print83_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll326_29(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Add294_6(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Add59_25(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function PrintLine83_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext332_15(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Find264_34(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Address85_1(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub Find83_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal326_15(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call LoadAll98_29(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call LoadAll130_9(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub FindNext83_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll223_12(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Print33_11(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Sub123_12(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Add83_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print8_12(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call SubTotal71_30(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call LoadAll234_37(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub AddItem83_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine80_1(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call LoadAll156_19(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Find449_17(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub Address83_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine304_5(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Find305_5(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Total339_1(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Sub83_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext53_6(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call SubTotal457_4(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Sub141_30(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub Total83_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll33_10(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Load157_5(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Sub304_11(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub SubTotal83_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print197_15(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Find249_1(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call AddItem335_38(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Load83_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print498_26(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Total162_34(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Find229_9(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub LoadAll83_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll90_13(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call AddItem360_1(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Sub279_36(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub Print83_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address347_39(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call LoadAll125_2(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Address466_16(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function PrintLine83_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext88_19(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Load314_4(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Total234_34(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub Find83_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address146_0(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Add202_2(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Add227_13(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub FindNext83_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print102_38(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Sub165_18(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Find103_3(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Public Function Add83_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find334_24(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Print422_18(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call FindNext447_8(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Function
Sub AddItem83_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll267_16(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call Address414_32(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Print149_39(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
Private Sub Address83_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal284_33(i) ' calls another
    total = total + x * 1 + Counter83
    total = total + x * 2 + Counter83
    total = total + x * 3 + Counter83
    Call FindNext59_24(i) ' calls another
    total = total + x * 5 + Counter83
    total = total + x * 6 + Counter83
    total = total + x * 7 + Counter83
    Call Print494_30(i) ' calls another
    total = total + x * 9 + Counter83
    total = total + x * 10 + Counter83
    total = total + x * 11 + Counter83
End Sub
