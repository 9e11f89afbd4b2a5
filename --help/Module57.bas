Attribute VB_Name = "Module57"
Option Explicit
Declare Function GetTick57& Lib "kernel32" ()
Global Counter57 As Long
Global Const LIMIT57 = 100 ' upper bound
Private Sub PrintLine57_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext28_7(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call LoadAll210_37(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call LoadAll391_36(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function Find57_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add401_31(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Sub179_4(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call PrintLine444_33(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub FindNext57_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find369_1(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call SubTotal77_24(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Sub236_7(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Add57_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add454_38(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call PrintLine143_22(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call PrintLine14_19(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function AddItem57_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext444_23(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Address184_22(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call SubTotal199_22(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub Address57_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext133_10(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Print103_1(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call LoadAll486_13(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Sub57_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal386_15(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call FindNext445_34(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call PrintLine304_29(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function Total57_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal262_19(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Address192_38(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Address276_2(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub SubTotal57_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address492_38(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Load446_16(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call PrintLine386_19(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Load57_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub451_20(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call LoadAll150_1(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Load205_17(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function LoadAll57_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total417_31(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Sub333_18(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call PrintLine488_1(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub Print57_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext41_18(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Address321_5(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Sub11_16(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub PrintLine57_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load328_14(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Find164_26(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call AddItem74_23(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function Find57_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext242_9(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call AddItem216_1(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call LoadAll456_7(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub FindNext57_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine280_5(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Find419_11(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call AddItem21_16(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Add57_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address458_0(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call AddItem82_15(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Load131_7(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function AddItem57_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem333_28(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call PrintLine488_25(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Add210_30(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub Address57_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext403_28(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Sub57_18(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Load364_38(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Sub57_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print372_20(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Find238_36(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call AddItem39_10(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function Total57_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem39_34(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Find469_21(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call FindNext21_14(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub SubTotal57_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address460_34(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Find278_20(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call FindNext468_23(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Load57_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add69_15(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Load170_4(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call FindNext470_21(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function LoadAll57_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address264_2(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Add449_7(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Total440_32(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub Print57_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address50_12(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Sub297_30(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call PrintLine326_31(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub PrintLine57_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll157_6(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call PrintLine164_13(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Find283_39(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function Find57_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address360_2(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call AddItem62_11(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Add20_16(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub FindNext57_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load477_9(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call SubTotal7_34(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call FindNext195_20(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Add57_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine499_14(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Load191_19(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Find469_21(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function AddItem57_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print120_8(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call AddItem280_33(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call LoadAll424_15(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub Address57_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext322_13(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Add445_11(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Print182_30(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Sub57_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print124_28(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Print424_16(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Address175_7(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function Total57_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal140_33(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call AddItem214_15(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call FindNext118_1(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub SubTotal57_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal110_39(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Sub267_36(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Address377_21(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Load57_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address438_20(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call AddItem277_0(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call PrintLine274_23(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function LoadAll57_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print252_32(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call AddItem402_31(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call AddItem10_27(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub Print57_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load415_11(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call SubTotal246_11(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Total48_16(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub PrintLine57_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub141_18(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Total179_17(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call LoadAll441_22(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Public Function Find57_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll385_18(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Print200_0(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call FindNext212_3(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Function
Sub FindNext57_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address266_12(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Add488_4(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call Print94_10(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
Private Sub Add57_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add462_18(i) ' calls another
    total = total + x * 1 + Counter57
    total = total + x * 2 + Counter57
    total = total + x * 3 + Counter57
    Call Find5_29(i) ' calls another
    total = total + x * 5 + Counter57
    total = total + x * 6 + Counter57
    total = total + x * 7 + Counter57
    Call SubTotal86_3(i) ' calls another
    total = total + x * 9 + Counter57
    total = total + x * 10 + Counter57
    total = total + x * 11 + Counter57
End Sub
