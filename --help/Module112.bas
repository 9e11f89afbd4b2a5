Attribute VB_Name = "Module112"
Option Explicit
Declare Function GetTick112& Lib "kernel32" ()
Global Counter112 As Long
Global Const LIMIT112 = 100 ' upper bound
Private Sub Total112_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total386_26(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call FindNext24_23(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Find128_2(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function SubTotal112_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext342_5(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Print285_11(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Total104_20(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Load112_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext293_30(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Sub40_35(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Print482_6(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub LoadAll112_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine16_5(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call AddItem445_24(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call SubTotal468_17(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function Print112_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add263_25(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Find296_26(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Print234_2(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub PrintLine112_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find252_34(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call SubTotal410_15(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Print244_4(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub Find112_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find363_31(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call AddItem448_33(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Print408_20(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function FindNext112_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal193_16(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call FindNext164_3(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call AddItem336_1(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Add112_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub36_39(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Sub392_7(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Sub35_4(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub AddItem112_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine219_30(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Address254_24(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Address434_36(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function Address112_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print20_24(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Find257_17(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Print185_39(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Sub112_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine408_9(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call FindNext96_35(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Find310_0(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub Total112_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine198_27(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Address294_32(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Total3_1(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function SubTotal112_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine88_29(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Add192_24(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Total38_2(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Load112_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find133_9(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Sub289_2(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Address187_19(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub LoadAll112_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load155_7(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call FindNext184_19(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Find206_32(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function Print112_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub61_14(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Find406_36(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call FindNext408_23(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub PrintLine112_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem190_27(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Load233_25(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Load39_39(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub Find112_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load487_23(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Add323_37(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Sub88_35(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function FindNext112_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find91_27(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call PrintLine433_20(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Total343_21(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Add112_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print39_5(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call PrintLine300_21(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call FindNext374_9(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub AddItem112_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem258_7(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Add13_23(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Total257_35(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function Address112_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load321_33(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Load141_9(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Sub462_33(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Sub112_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem215_38(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call SubTotal460_13(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Load358_20(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub Total112_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total483_25(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Address61_25(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call SubTotal467_6(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function SubTotal112_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal72_5(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Find187_3(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Total312_28(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Load112_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll292_39(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call FindNext91_16(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Print373_31(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub LoadAll112_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext340_7(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Load106_8(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Load285_33(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function Print112_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext355_28(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Find123_19(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Load497_1(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub PrintLine112_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub453_18(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Load454_32(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call PrintLine496_17(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub Find112_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load62_28(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Print459_17(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Add296_28(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function FindNext112_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find80_2(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call PrintLine273_36(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call AddItem303_10(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Add112_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find267_31(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Find34_24(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Total60_28(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub AddItem112_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address321_29(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call LoadAll217_6(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Print273_23(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function Address112_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll398_29(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Print323_9(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call FindNext66_5(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Sub112_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print206_30(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call LoadAll291_28(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call FindNext180_35(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub Total112_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load222_0(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Sub22_5(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Total124_36(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Public Function SubTotal112_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find151_39(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Find289_21(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Total124_24(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Function
Sub Load112_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem191_2(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call FindNext458_21(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Sub219_12(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
Private Sub LoadAll112_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load479_31(i) ' calls another
    total = total + x * 1 + Counter112
    total = total + x * 2 + Counter112
    total = total + x * 3 + Counter112
    Call Address273_17(i) ' calls another
    total = total + x * 5 + Counter112
    total = total + x * 6 + Counter112
    total = total + x * 7 + Counter112
    Call Print56_12(i) ' calls another
    total = total + x * 9 + Counter112
    total = total + x * 10 + Counter112
    total = total + x * 11 + Counter112
End Sub
