Attribute VB_Name = "Module229"
Option Explicit
Declare Function GetTick229& Lib "kernel32" ()
Global Counter229 As Long
Global Const LIMIT229 = 100 ' upper bound
Private Sub AddItem229_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub48_15(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call FindNext118_37(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Total21_31(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function Address229_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print355_37(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Add195_33(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call SubTotal99_38(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Sub229_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem135_22(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Address196_34(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Total493_3(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub Total229_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll0_7(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call LoadAll407_8(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Find85_9(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function SubTotal229_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print104_24(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Load302_4(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call PrintLine117_24(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Load229_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find176_14(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call FindNext14_21(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Find0_22(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub LoadAll229_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext70_25(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Sub166_17(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Print92_36(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function Print229_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find361_9(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Sub9_30(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Total181_15(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub PrintLine229_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address382_16(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call LoadAll480_19(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Add406_14(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub Find229_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext143_24(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Address45_5(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Find356_26(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function FindNext229_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll175_36(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call LoadAll316_39(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Add193_23(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Add229_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll52_27(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call LoadAll67_0(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call FindNext333_38(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub AddItem229_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print150_26(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Add133_35(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Total492_16(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function Address229_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total86_26(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Add177_3(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Load338_28(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Sub229_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load70_32(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call FindNext385_10(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call LoadAll314_29(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub Total229_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load131_31(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Load142_20(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Total462_22(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function SubTotal229_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub169_2(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call FindNext232_7(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call SubTotal2_3(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Load229_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub222_21(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call LoadAll394_21(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Load122_28(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub LoadAll229_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find228_34(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call AddItem315_10(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call PrintLine28_5(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function Print229_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address358_16(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call SubTotal126_35(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Add331_29(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub PrintLine229_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal328_37(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call FindNext270_17(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call AddItem149_8(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub Find229_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print48_8(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Address325_37(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call SubTotal62_27(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function FindNext229_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find7_3(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call FindNext351_32(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call PrintLine216_9(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Add229_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine95_34(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Add368_28(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call FindNext414_29(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub AddItem229_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem287_38(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call LoadAll34_33(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Sub8_31(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function Address229_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub69_18(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Find439_27(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Address187_19(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Sub229_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print359_9(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call FindNext70_13(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call FindNext108_23(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub Total229_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal214_7(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call LoadAll292_15(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Total397_27(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function SubTotal229_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub23_16(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call AddItem476_17(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call LoadAll66_37(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Load229_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine48_21(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Total420_16(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Print317_39(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub LoadAll229_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address10_28(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call SubTotal57_20(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call LoadAll220_3(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function Print229_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add105_3(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call AddItem194_11(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call AddItem99_10(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub PrintLine229_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print402_38(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Address305_33(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Sub390_21(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub Find229_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal439_10(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Sub31_8(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Total109_39(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function FindNext229_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext266_9(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call SubTotal271_10(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Add231_9(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Add229_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem406_15(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Load491_7(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Load6_0(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub AddItem229_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address424_34(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Total376_24(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call PrintLine14_19(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Public Function Address229_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total101_23(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call PrintLine408_9(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Find245_5(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Function
Sub Sub229_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem171_34(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call Add141_3(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call Address313_25(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
Private Sub Total229_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find388_30(i) ' calls another
    total = total + x * 1 + Counter229
    total = total + x * 2 + Counter229
    total = total + x * 3 + Counter229
    Call SubTotal296_33(i) ' calls another
    total = total + x * 5 + Counter229
    total = total + x * 6 + Counter229
    total = total + x * 7 + Counter229
    Call PrintLine158_7(i) ' calls another
    total = total + x * 9 + Counter229
    total = total + x * 10 + Counter229
    total = total + x * 11 + Counter229
End Sub
