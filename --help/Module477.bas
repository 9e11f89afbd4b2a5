Attribute VB_Name = "Module477"
Option Explicit
Declare Function GetTick477& Lib "kernel32" ()
Global Counter477 As Long
Global Const LIMIT477 = 100 ' upper bound
Private Sub PrintLine477_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal443_18(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Find95_23(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Add491_37(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function Find477_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find363_19(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Find484_18(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Sub122_13(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub FindNext477_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find134_8(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Total246_34(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call FindNext451_16(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Add477_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find348_22(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call PrintLine350_7(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call SubTotal242_3(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function AddItem477_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem86_35(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call LoadAll126_13(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call FindNext429_26(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub Address477_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll175_36(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call FindNext399_20(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Add467_25(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Sub477_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find416_26(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Load305_25(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call PrintLine449_4(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function Total477_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal292_1(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Sub59_16(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Find215_35(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub SubTotal477_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub256_23(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Load473_37(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call FindNext361_34(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Load477_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext478_1(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Address255_23(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call FindNext177_26(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function LoadAll477_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find395_35(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Total455_29(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Print403_13(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub Print477_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem251_38(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call SubTotal328_1(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Total26_26(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub PrintLine477_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine295_2(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Total196_24(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Add30_18(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function Find477_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine186_27(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call LoadAll364_3(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call PrintLine260_37(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub FindNext477_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine346_35(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Add198_30(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call LoadAll478_21(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Add477_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find341_5(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Total486_10(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Print481_19(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function AddItem477_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find256_6(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call LoadAll235_36(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call AddItem481_0(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub Address477_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal2_3(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call SubTotal272_33(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Find103_39(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Sub477_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find212_38(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call SubTotal480_29(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call SubTotal267_26(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function Total477_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find109_33(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call SubTotal44_9(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Print80_0(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub SubTotal477_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address424_34(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Sub355_8(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call PrintLine440_13(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Load477_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total224_20(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Sub494_25(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call AddItem108_1(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function LoadAll477_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine435_6(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Total250_6(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Print34_10(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub Print477_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load328_14(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Sub339_12(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call FindNext82_1(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub PrintLine477_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll271_24(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call SubTotal205_16(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Print171_17(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function Find477_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load428_22(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call AddItem341_32(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Add235_17(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub FindNext477_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub289_2(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call PrintLine252_33(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Print64_16(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Add477_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load83_7(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Total52_12(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Add250_38(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function AddItem477_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address423_23(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Load160_38(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call LoadAll65_14(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub Address477_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find39_31(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Address173_9(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call LoadAll233_26(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Sub477_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine339_30(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Find428_26(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call FindNext324_23(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function Total477_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total395_5(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call PrintLine477_24(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Find6_16(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub SubTotal477_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub415_20(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Load64_14(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Total240_4(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Load477_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find199_27(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call LoadAll478_21(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call FindNext374_9(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function LoadAll477_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find403_15(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Print231_17(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Load72_18(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub Print477_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add2_10(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call AddItem415_18(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Total309_19(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub PrintLine477_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub130_5(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call FindNext455_24(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Address255_35(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Public Function Find477_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext307_16(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call PrintLine291_6(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Total119_5(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Function
Sub FindNext477_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll1_6(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call Find51_19(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Add392_16(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
Private Sub Add477_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem369_16(i) ' calls another
    total = total + x * 1 + Counter477
    total = total + x * 2 + Counter477
    total = total + x * 3 + Counter477
    Call SubTotal327_2(i) ' calls another
    total = total + x * 5 + Counter477
    total = total + x * 6 + Counter477
    total = total + x * 7 + Counter477
    Call Total232_24(i) ' calls another
    total = total + x * 9 + Counter477
    total = total + x * 10 + Counter477
    total = total + x * 11 + Counter477
End Sub
