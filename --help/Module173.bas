Attribute VB_Name = "Module173"
Option Explicit
Declare Function GetTick173& Lib "kernel32" ()
Global Counter173 As Long
Global Const LIMIT173 = 100 ' upper bound
Private Sub SubTotal173_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find351_31(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Add350_22(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Add56_4(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Load173_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll313_30(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Add214_26(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Load95_31(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub LoadAll173_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address431_15(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Find115_15(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Total376_0(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub Print173_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub361_14(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call FindNext430_13(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Print107_9(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function PrintLine173_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total107_17(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Add250_26(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call PrintLine367_14(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub Find173_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load309_21(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Load422_16(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Find82_36(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub FindNext173_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add373_11(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Find67_3(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call LoadAll346_33(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Add173_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext280_31(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call FindNext389_18(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Find44_38(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub AddItem173_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print402_14(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Print6_26(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call SubTotal321_8(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub Address173_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem347_2(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Sub309_18(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Address254_24(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Sub173_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext12_23(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call FindNext256_7(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Total338_38(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub Total173_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load377_25(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call PrintLine97_20(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Print197_39(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub SubTotal173_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine246_3(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Load460_2(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call PrintLine212_37(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Load173_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load76_2(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call PrintLine407_10(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Print396_32(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub LoadAll173_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll248_23(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Total204_16(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Total309_7(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub Print173_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address381_5(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Add21_3(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Load102_24(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function PrintLine173_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine90_39(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Print190_22(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Sub146_1(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub Find173_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub10_17(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Add453_39(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Add316_20(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub FindNext173_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext142_1(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Load473_37(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call AddItem493_0(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Add173_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add376_32(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call AddItem297_16(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call FindNext21_2(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub AddItem173_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total213_7(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Total428_32(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Print285_11(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub Address173_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub189_30(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call AddItem135_22(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call SubTotal19_34(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Sub173_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine7_38(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Total15_1(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Print58_22(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub Total173_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find38_20(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Print459_5(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call AddItem310_3(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub SubTotal173_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find458_32(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Address271_31(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Find396_34(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Load173_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total142_18(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Address21_5(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Total117_31(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub LoadAll173_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem327_22(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Sub179_28(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Add212_4(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub Print173_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine117_12(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Address497_21(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Total38_14(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function PrintLine173_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine457_32(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call PrintLine379_14(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Find393_13(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub Find173_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print61_19(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Total181_3(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Find192_34(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub FindNext173_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine52_17(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call FindNext63_20(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Print341_39(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Add173_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address168_26(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call FindNext113_18(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Sub492_39(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub AddItem173_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total231_37(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Add44_16(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Find5_5(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub Address173_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address425_9(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call PrintLine475_2(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call FindNext139_16(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Sub173_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext354_29(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Total497_11(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call AddItem434_11(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub Total173_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub192_15(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Sub426_9(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Address455_3(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub SubTotal173_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find129_25(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Add429_3(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Add137_19(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Public Function Load173_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address490_4(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call LoadAll439_0(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call LoadAll402_1(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Function
Sub LoadAll173_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add429_39(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call Find44_14(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Sub481_2(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
Private Sub Print173_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll224_35(i) ' calls another
    total = total + x * 1 + Counter173
    total = total + x * 2 + Counter173
    total = total + x * 3 + Counter173
    Call PrintLine366_39(i) ' calls another
    total = total + x * 5 + Counter173
    total = total + x * 6 + Counter173
    total = total + x * 7 + Counter173
    Call Total78_22(i) ' calls another
    total = total + x * 9 + Counter173
    total = total + x * 10 + Counter173
    total = total + x * 11 + Counter173
End Sub
