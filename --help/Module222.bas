Attribute VB_Name = "Module222"
Option Explicit
Declare Function GetTick222& Lib "kernel32" ()
Global Counter222 As Long
Global Const LIMIT222 = 100 ' upper bound
Private Sub Load222_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address20_18(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call SubTotal262_19(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Print245_3(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function LoadAll222_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find55_39(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call AddItem145_36(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Total362_2(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub Print222_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll340_3(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call LoadAll114_1(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Load220_38(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub PrintLine222_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find281_17(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Add157_11(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Total154_30(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function Find222_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll42_1(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Find81_37(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call LoadAll196_3(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub FindNext222_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address39_11(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Load354_12(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call AddItem249_16(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub Add222_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine293_16(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call PrintLine3_30(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call LoadAll384_7(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function AddItem222_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load154_8(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Add239_25(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Total202_30(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub Address222_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print115_37(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Print131_33(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call LoadAll44_23(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub Sub222_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total291_37(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Add217_11(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call FindNext168_23(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function Total222_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem311_38(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Address21_17(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call AddItem407_38(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub SubTotal222_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem215_14(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Load97_29(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Add226_26(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub Load222_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine284_13(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Find238_12(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call FindNext469_22(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function LoadAll222_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address299_3(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Find473_17(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Sub406_17(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub Print222_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load356_22(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Find187_27(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Add3_21(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub PrintLine222_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll283_24(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call FindNext157_34(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call AddItem334_27(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function Find222_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print478_22(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call AddItem254_11(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call LoadAll449_26(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub FindNext222_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address382_28(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Load309_33(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Add202_14(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub Add222_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext114_5(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Sub316_23(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call PrintLine249_12(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function AddItem222_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address379_7(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call LoadAll482_29(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Sub478_5(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub Address222_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext108_35(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call SubTotal26_3(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call LoadAll182_5(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub Sub222_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub487_20(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call LoadAll240_19(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Total478_30(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function Total222_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem60_25(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call AddItem410_35(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call AddItem191_2(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub SubTotal222_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add489_27(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Address165_5(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call LoadAll389_38(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub Load222_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print476_24(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call AddItem73_12(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call LoadAll166_33(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function LoadAll222_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal23_6(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Sub155_4(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call AddItem322_27(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub Print222_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem292_9(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call LoadAll481_6(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call LoadAll275_8(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub PrintLine222_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem464_17(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call LoadAll2_17(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Address475_7(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function Find222_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext63_20(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call LoadAll215_20(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Add367_17(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub FindNext222_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find427_27(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Load176_22(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call SubTotal412_13(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub Add222_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem102_7(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Total145_39(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Find208_6(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function AddItem222_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub289_14(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Print63_5(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Print379_13(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub Address222_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext475_28(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Sub433_14(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Load142_20(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub Sub222_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem310_15(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call PrintLine488_25(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call SubTotal374_27(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function Total222_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub66_21(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call SubTotal426_23(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Add477_15(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub SubTotal222_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add319_29(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Total248_32(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Print195_17(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub Load222_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address100_22(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Sub222_9(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Sub386_13(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Public Function LoadAll222_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add23_1(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Sub332_19(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Load377_1(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Function
Sub Print222_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem478_39(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call FindNext363_20(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Total199_21(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
Private Sub PrintLine222_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal220_13(i) ' calls another
    total = total + x * 1 + Counter222
    total = total + x * 2 + Counter222
    total = total + x * 3 + Counter222
    Call Add51_33(i) ' calls another
    total = total + x * 5 + Counter222
    total = total + x * 6 + Counter222
    total = total + x * 7 + Counter222
    Call Total343_21(i) ' calls another
    total = total + x * 9 + Counter222
    total = total + x * 10 + Counter222
    total = total + x * 11 + Counter222
End Sub
