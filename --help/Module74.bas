Attribute VB_Name = "Module74"
Option Explicit
Declare Function GetTick74& Lib "kernel32" ()
Global Counter74 As Long
Global Const LIMIT74 = 100 ' upper bound
Private Sub Address74_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address33_29(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call PrintLine472_17(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call LoadAll225_10(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Sub74_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find377_17(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Print36_20(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Load371_7(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub Total74_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total157_39(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call SubTotal254_3(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call AddItem478_39(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub SubTotal74_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find233_29(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Add50_10(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call LoadAll414_25(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Load74_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine148_29(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Sub89_10(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call LoadAll485_26(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub LoadAll74_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine324_33(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call AddItem241_0(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call FindNext252_35(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub Print74_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load314_4(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Total52_24(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call LoadAll310_33(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function PrintLine74_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address102_20(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call FindNext246_5(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Address392_18(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub Find74_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal450_35(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Find116_14(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Load111_27(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub FindNext74_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address302_36(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call LoadAll42_37(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Sub192_3(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Add74_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add145_23(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call AddItem458_23(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call AddItem87_34(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub AddItem74_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add193_23(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Sub186_33(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Find189_1(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub Address74_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext175_28(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call AddItem292_9(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Sub428_19(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Sub74_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub265_38(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Address78_20(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call PrintLine216_9(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub Total74_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext341_6(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Total464_8(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Address460_10(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub SubTotal74_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext182_33(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Add494_34(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Add355_17(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Load74_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find167_11(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call FindNext195_20(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Add85_35(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub LoadAll74_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext299_24(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call LoadAll355_12(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Load328_38(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub Print74_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll373_30(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Add446_22(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call LoadAll330_25(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function PrintLine74_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add203_1(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Add216_0(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Load132_18(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub Find74_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll329_14(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Sub177_18(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Find291_19(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub FindNext74_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total117_19(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Address221_33(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call SubTotal453_8(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Add74_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find181_21(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call LoadAll222_37(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Sub317_10(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub AddItem74_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total99_37(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call LoadAll70_21(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Total217_27(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub Address74_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add422_10(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Load62_16(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Add233_19(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Sub74_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext182_33(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Sub311_28(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call SubTotal163_22(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub Total74_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total168_28(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call AddItem61_12(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Load437_13(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub SubTotal74_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub379_32(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call PrintLine449_4(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call SubTotal474_35(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Load74_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll354_25(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Total424_36(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call LoadAll122_29(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub LoadAll74_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load94_8(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Find476_14(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Add280_20(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub Print74_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem338_23(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call SubTotal183_26(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Address265_37(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function PrintLine74_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll391_12(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Find5_5(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call PrintLine442_23(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub Find74_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem57_28(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Find168_34(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Add182_22(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub FindNext74_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address471_11(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Total220_24(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Total83_5(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Add74_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal363_38(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call AddItem484_9(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Sub201_18(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub AddItem74_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add121_23(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Load294_36(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Address109_37(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub Address74_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext138_5(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call FindNext177_2(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call AddItem359_26(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Public Function Sub74_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext338_21(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Load438_36(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Add120_24(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Function
Sub Total74_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal222_35(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Address66_32(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call SubTotal94_31(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
Private Sub SubTotal74_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total309_31(i) ' calls another
    total = total + x * 1 + Counter74
    total = total + x * 2 + Counter74
    total = total + x * 3 + Counter74
    Call Address114_32(i) ' calls another
    total = total + x * 5 + Counter74
    total = total + x * 6 + Counter74
    total = total + x * 7 + Counter74
    Call Print162_2(i) ' calls another
    total = total + x * 9 + Counter74
    total = total + x * 10 + Counter74
    total = total + x * 11 + Counter74
End Sub
