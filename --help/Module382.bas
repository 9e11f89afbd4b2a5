Attribute VB_Name = "Module382"
Option Explicit
Declare Function GetTick382& Lib "kernel32" ()
Global Counter382 As Long
Global Const LIMIT382 = 100 ' upper bound
Private Sub Find382_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub44_19(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Sub430_17(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Address353_33(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function FindNext382_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal458_15(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Address226_4(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Find133_9(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Add382_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub435_24(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Print486_26(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Find69_37(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub AddItem382_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total455_29(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call AddItem421_24(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Address382_28(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function Address382_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal376_1(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call PrintLine491_22(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Sub482_37(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Sub382_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem248_5(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Address307_19(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call FindNext10_37(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub Total382_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total266_14(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call LoadAll312_31(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Print84_32(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function SubTotal382_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address151_31(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call LoadAll87_28(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Address111_23(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Load382_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext295_28(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call LoadAll216_7(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Total317_23(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub LoadAll382_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem458_11(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call AddItem392_5(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Sub462_21(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function Print382_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total163_9(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call SubTotal86_3(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call PrintLine234_15(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub PrintLine382_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print283_25(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call FindNext345_2(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Address420_14(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub Find382_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print148_16(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Sub380_7(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call AddItem35_38(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function FindNext382_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem45_16(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Sub120_3(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Find346_12(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Add382_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add432_12(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Load28_2(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Print228_20(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub AddItem382_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total399_37(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call PrintLine157_8(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call PrintLine263_22(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function Address382_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address445_1(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Load375_3(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call SubTotal444_5(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Sub382_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext446_21(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Load356_10(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call FindNext210_17(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub Total382_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll175_0(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Address432_38(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call AddItem368_29(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function SubTotal382_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add70_2(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call SubTotal26_39(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Find150_28(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Load382_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal363_26(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Print276_8(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call FindNext450_17(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub LoadAll382_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem27_10(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call AddItem150_7(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Print292_16(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function Print382_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address409_37(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call LoadAll69_22(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call PrintLine303_6(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub PrintLine382_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total198_10(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call SubTotal252_17(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Sub51_0(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub Find382_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total70_6(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call AddItem412_9(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Find346_0(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function FindNext382_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print154_10(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call AddItem290_23(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call LoadAll359_20(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Add382_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address330_32(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Load497_13(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Add2_10(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub AddItem382_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load382_20(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Sub180_3(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call PrintLine233_4(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function Address382_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext213_14(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Total184_0(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call SubTotal119_18(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Sub382_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem23_38(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call AddItem191_26(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call SubTotal292_1(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub Total382_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub409_26(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Find281_5(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call FindNext214_1(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function SubTotal382_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load10_20(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Load224_22(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Address429_17(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Load382_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load327_15(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Sub367_8(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call SubTotal179_30(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub LoadAll382_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print138_26(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call FindNext144_35(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Address80_6(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function Print382_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load192_30(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Print273_11(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call AddItem269_8(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub PrintLine382_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load443_7(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Total196_0(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Total278_14(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub Find382_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load400_26(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Total172_36(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Print141_35(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Public Function FindNext382_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load306_12(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Find218_8(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call Add447_21(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Function
Sub Add382_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load430_20(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call SubTotal74_27(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call SubTotal229_16(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
Private Sub AddItem382_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find311_35(i) ' calls another
    total = total + x * 1 + Counter382
    total = total + x * 2 + Counter382
    total = total + x * 3 + Counter382
    Call Sub3_12(i) ' calls another
    total = total + x * 5 + Counter382
    total = total + x * 6 + Counter382
    total = total + x * 7 + Counter382
    Call SubTotal168_29(i) ' calls another
    total = total + x * 9 + Counter382
    total = total + x * 10 + Counter382
    total = total + x * 11 + Counter382
End Sub
