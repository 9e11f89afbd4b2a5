Attribute VB_Name = "Module279"
Option Explicit
Declare Function GetTick279& Lib "kernel32" ()
Global Counter279 As Long
Global Const LIMIT279 = 100 ' upper bound
Private Sub Sub279_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total250_18(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Print411_17(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Address455_39(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function Total279_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total79_33(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call AddItem101_8(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call AddItem377_20(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub SubTotal279_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total329_11(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Add12_36(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Find439_39(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Load279_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine382_35(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Load353_37(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call PrintLine399_30(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function LoadAll279_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load398_4(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call SubTotal229_4(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Find308_14(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub Print279_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total318_34(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call AddItem140_17(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call SubTotal129_20(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub PrintLine279_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find183_7(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call PrintLine312_9(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Address216_2(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function Find279_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find275_23(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Add342_30(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call SubTotal289_16(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub FindNext279_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext431_0(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Find146_20(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Print43_25(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Add279_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add335_25(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call LoadAll427_24(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call LoadAll324_7(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function AddItem279_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add480_24(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Sub395_16(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call PrintLine144_9(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub Address279_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem63_34(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call FindNext397_10(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call AddItem265_36(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Sub279_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll46_33(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Print411_5(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Find297_25(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function Total279_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll29_38(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call AddItem279_34(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call FindNext353_30(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub SubTotal279_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find14_20(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Find208_30(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call LoadAll172_3(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Load279_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext283_28(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call AddItem389_20(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Print203_33(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function LoadAll279_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print20_0(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Print214_10(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Load247_23(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub Print279_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine269_4(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Print55_13(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call LoadAll375_28(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub PrintLine279_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total38_26(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Load156_18(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Print446_30(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function Find279_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine337_20(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call LoadAll352_39(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call AddItem223_18(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub FindNext279_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find332_14(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Print486_14(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call LoadAll407_20(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Add279_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print269_39(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call LoadAll194_5(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Sub413_34(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function AddItem279_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load219_39(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call AddItem463_18(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call LoadAll4_39(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub Address279_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub432_15(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call LoadAll14_29(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call LoadAll346_9(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Sub279_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add168_36(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call AddItem92_17(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Sub416_31(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function Total279_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print368_36(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Add71_13(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Sub372_27(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub SubTotal279_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find64_30(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Sub467_28(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Add347_1(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Load279_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load229_29(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Total238_30(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Address283_19(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function LoadAll279_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total303_37(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call SubTotal382_31(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call PrintLine189_24(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub Print279_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine103_26(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Add25_11(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Sub153_30(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub PrintLine279_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print15_5(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Load372_30(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Find498_28(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function Find279_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print212_0(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call PrintLine317_28(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call SubTotal171_38(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub FindNext279_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total96_4(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Find122_20(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Print115_13(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Add279_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address439_19(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Total405_19(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Sub219_0(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function AddItem279_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext218_33(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Address158_12(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Sub69_6(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub Address279_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address375_35(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Add190_26(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Total83_17(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Sub279_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total177_7(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call LoadAll413_38(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Load387_27(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Public Function Total279_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total155_29(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Print198_2(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call Load243_15(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Function
Sub SubTotal279_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub121_14(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Address439_7(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call LoadAll222_13(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
Private Sub Load279_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine389_28(i) ' calls another
    total = total + x * 1 + Counter279
    total = total + x * 2 + Counter279
    total = total + x * 3 + Counter279
    Call Load424_14(i) ' calls another
    total = total + x * 5 + Counter279
    total = total + x * 6 + Counter279
    total = total + x * 7 + Counter279
    Call LoadAll196_15(i) ' calls another
    total = total + x * 9 + Counter279
    total = total + x * 10 + Counter279
    total = total + x * 11 + Counter279
End Sub
