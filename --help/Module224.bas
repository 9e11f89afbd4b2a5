Attribute VB_Name = "Module224"
Option Explicit
Declare Function GetTick224& Lib "kernel32" ()
Global Counter224 As Long
Global Const LIMIT224 = 100 ' upper bound
Private Sub Print224_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find210_28(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Print438_14(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call LoadAll211_12(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function PrintLine224_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load81_21(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call LoadAll273_34(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Total293_23(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub Find224_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem251_26(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Print99_17(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Total303_13(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub FindNext224_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address470_0(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call PrintLine170_19(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call LoadAll244_15(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function Add224_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub137_10(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Load384_18(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Find248_38(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub AddItem224_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem388_21(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Print165_11(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Load315_27(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub Address224_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address208_10(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Add151_29(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Total304_0(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function Sub224_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll435_4(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call AddItem123_34(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Total372_4(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub Total224_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine36_21(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call PrintLine418_35(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call LoadAll434_29(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub SubTotal224_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext133_10(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Total158_2(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Find226_36(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function Load224_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem106_27(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call FindNext422_21(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Load257_13(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub LoadAll224_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine380_13(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call AddItem349_0(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Print208_28(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub Print224_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find37_21(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call PrintLine93_24(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Load191_7(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function PrintLine224_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext244_31(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call PrintLine289_8(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Print312_32(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub Find224_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total395_29(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call FindNext216_11(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call SubTotal171_14(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub FindNext224_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal342_23(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Print397_19(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call SubTotal283_22(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function Add224_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub408_3(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Total399_1(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Load251_7(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub AddItem224_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub397_2(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call PrintLine186_27(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Add132_0(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub Address224_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal205_4(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call SubTotal52_25(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Address143_27(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function Sub224_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext111_32(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Total348_16(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Find77_29(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub Total224_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add62_34(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Add478_2(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Load234_12(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub SubTotal224_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine431_22(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Print239_9(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Print229_31(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function Load224_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub438_21(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Find103_15(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Total313_3(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub LoadAll224_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine324_9(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Address484_10(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call AddItem148_33(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub Print224_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find67_27(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call SubTotal360_17(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Total50_2(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function PrintLine224_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add158_22(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Address389_33(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call SubTotal135_26(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub Find224_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find157_33(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call SubTotal351_2(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Sub394_17(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub FindNext224_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem98_23(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call PrintLine391_26(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Sub48_3(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function Add224_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal359_30(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Address122_24(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call PrintLine416_13(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub AddItem224_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total51_13(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call SubTotal91_22(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call FindNext48_11(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub Address224_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address121_25(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Load353_1(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call PrintLine395_22(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function Sub224_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add370_26(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call PrintLine187_38(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Load157_29(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub Total224_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub400_11(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Find261_1(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Load147_39(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub SubTotal224_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll391_0(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Address185_9(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Sub480_27(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function Load224_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find85_9(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call SubTotal486_23(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Sub123_36(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub LoadAll224_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load197_25(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call AddItem428_5(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Address379_19(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub Print224_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address156_26(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Find392_38(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Sub482_37(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Public Function PrintLine224_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load70_32(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call LoadAll254_29(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Total495_1(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Function
Sub Find224_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print487_13(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Address112_34(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call Add218_34(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
Private Sub FindNext224_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total427_33(i) ' calls another
    total = total + x * 1 + Counter224
    total = total + x * 2 + Counter224
    total = total + x * 3 + Counter224
    Call Address317_33(i) ' calls another
    total = total + x * 5 + Counter224
    total = total + x * 6 + Counter224
    total = total + x * 7 + Counter224
    Call LoadAll416_35(i) ' calls another
    total = total + x * 9 + Counter224
    total = total + x * 10 + Counter224
    total = total + x * 11 + Counter224
End Sub
