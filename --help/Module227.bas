Attribute VB_Name = "Module227"
Option Explicit
Declare Function GetTick227& Lib "kernel32" ()
Global Counter227 As Long
Global Const LIMIT227 = 100 ' upper bound
Private Sub FindNext227_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem175_6(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Print42_38(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call LoadAll478_33(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Add227_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll340_27(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Total234_10(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Print498_26(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub AddItem227_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total468_16(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Add243_9(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call PrintLine175_14(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub Address227_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine332_1(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Add17_19(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call FindNext170_33(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Sub227_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal427_10(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Total115_33(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call AddItem279_22(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub Total227_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load223_35(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Address14_0(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call AddItem84_37(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub SubTotal227_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub389_22(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call FindNext175_4(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Sub413_22(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Load227_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find96_34(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Find249_25(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call SubTotal363_14(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub LoadAll227_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load497_37(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Sub161_22(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Find109_33(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub Print227_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub485_10(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Address383_27(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Find309_25(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function PrintLine227_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total68_32(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Sub150_33(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call PrintLine308_25(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub Find227_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print246_2(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call SubTotal401_24(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call SubTotal218_39(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub FindNext227_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address476_30(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Load366_0(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call AddItem3_34(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Add227_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext471_32(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call SubTotal93_20(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Load356_34(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub AddItem227_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total275_29(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call FindNext93_2(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call AddItem51_22(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub Address227_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll147_4(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call FindNext323_36(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Print96_32(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Sub227_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address222_20(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Add146_22(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Address253_25(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub Total227_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll337_18(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Address237_17(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call FindNext102_17(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub SubTotal227_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub318_21(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call FindNext208_19(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call AddItem464_5(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Load227_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total282_34(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call AddItem392_29(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Address247_31(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub LoadAll227_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add378_18(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call AddItem62_23(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Print165_35(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub Print227_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem307_6(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call FindNext477_2(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call PrintLine36_21(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function PrintLine227_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print81_35(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call AddItem459_34(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Find144_34(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub Find227_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem330_31(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call FindNext464_15(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Sub319_20(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub FindNext227_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine188_25(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call AddItem410_11(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call SubTotal468_29(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Add227_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal55_22(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Total430_30(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Print252_8(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub AddItem227_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext479_36(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call PrintLine194_7(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Total132_28(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub Address227_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext26_33(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Load392_34(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Add425_31(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Sub227_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load317_13(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Sub344_31(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call LoadAll233_14(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub Total227_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal29_12(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Load375_15(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Print311_21(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub SubTotal227_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print44_12(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Print135_5(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Total410_38(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Load227_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print219_17(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Sub192_39(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Print136_16(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub LoadAll227_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add67_17(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call SubTotal246_11(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Load348_18(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub Print227_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine260_25(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call FindNext97_34(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Add356_4(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function PrintLine227_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add382_14(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Total490_30(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call PrintLine189_36(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub Find227_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print99_29(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call AddItem459_34(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call SubTotal291_14(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub FindNext227_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll152_23(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call SubTotal312_17(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call FindNext477_26(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Public Function Add227_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll350_17(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call FindNext59_12(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Add78_30(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Function
Sub AddItem227_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print47_9(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call PrintLine232_17(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call Find153_37(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
Private Sub Address227_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add131_25(i) ' calls another
    total = total + x * 1 + Counter227
    total = total + x * 2 + Counter227
    total = total + x * 3 + Counter227
    Call Address164_6(i) ' calls another
    total = total + x * 5 + Counter227
    total = total + x * 6 + Counter227
    total = total + x * 7 + Counter227
    Call AddItem100_21(i) ' calls another
    total = total + x * 9 + Counter227
    total = total + x * 10 + Counter227
    total = total + x * 11 + Counter227
End Sub
