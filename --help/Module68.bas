Attribute VB_Name = "Module68"
Option Explicit
Declare Function GetTick68& Lib "kernel32" ()
Global Counter68 As Long
Global Const LIMIT68 = 100 ' upper bound
Private Sub Print68_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total413_23(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call PrintLine387_6(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Find428_26(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function PrintLine68_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total431_5(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Sub428_19(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call LoadAll394_9(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub Find68_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem301_36(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Print163_25(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Find355_39(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub FindNext68_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub74_13(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call LoadAll84_31(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Load24_30(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function Add68_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address444_26(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call AddItem47_38(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Sub27_0(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub AddItem68_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address45_17(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call FindNext161_6(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Add31_5(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub Address68_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal303_38(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Load75_15(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call SubTotal303_14(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function Sub68_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load170_28(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Add407_25(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call AddItem469_36(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub Total68_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem458_11(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Total447_37(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call SubTotal204_29(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub SubTotal68_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find285_25(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call FindNext22_37(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call FindNext330_17(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function Load68_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub111_0(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Sub431_16(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Print403_13(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub LoadAll68_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find430_0(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call AddItem121_12(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Address100_10(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub Print68_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address210_20(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call SubTotal262_31(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Load308_10(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function PrintLine68_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add453_27(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call FindNext35_0(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Find249_25(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub Find68_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll430_33(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call FindNext159_8(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call AddItem355_6(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub FindNext68_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load166_20(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Sub47_28(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Find258_4(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function Add68_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load448_14(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call AddItem341_8(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Load323_19(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub AddItem68_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total116_8(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Sub169_2(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call LoadAll90_37(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub Address68_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub303_24(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call FindNext461_18(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call SubTotal441_32(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function Sub68_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total208_24(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call SubTotal238_7(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Find187_3(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub Total68_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine27_6(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Print37_31(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Total242_38(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub SubTotal68_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address252_14(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Print195_17(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call AddItem274_39(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function Load68_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext485_6(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Print189_11(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call PrintLine480_21(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub LoadAll68_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext460_19(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Find426_28(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call FindNext184_7(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub Print68_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub205_14(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Add77_19(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call AddItem116_17(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function PrintLine68_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal144_17(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call SubTotal137_12(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Add9_15(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub Find68_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address498_32(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call SubTotal7_22(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Find459_7(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub FindNext68_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal218_15(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Total409_39(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Find226_24(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function Add68_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address217_37(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call LoadAll354_1(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Print320_24(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub AddItem68_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total107_29(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Find373_9(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Add491_1(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub Address68_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub80_19(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call FindNext463_4(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Load337_29(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function Sub68_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext163_16(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call LoadAll67_24(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call AddItem131_26(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub Total68_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total368_20(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Sub19_8(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Load385_5(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub SubTotal68_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem325_36(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Load308_34(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Total72_16(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function Load68_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem36_25(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call LoadAll124_3(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Sub224_7(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub LoadAll68_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext144_35(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Find170_8(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Print453_35(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub Print68_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print371_9(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Load108_18(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call Load146_4(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Public Function PrintLine68_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine412_17(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call FindNext461_18(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call LoadAll100_3(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Function
Sub Find68_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem287_14(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Add473_7(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call AddItem261_4(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
Private Sub FindNext68_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext290_21(i) ' calls another
    total = total + x * 1 + Counter68
    total = total + x * 2 + Counter68
    total = total + x * 3 + Counter68
    Call Load208_26(i) ' calls another
    total = total + x * 5 + Counter68
    total = total + x * 6 + Counter68
    total = total + x * 7 + Counter68
    Call SubTotal303_26(i) ' calls another
    total = total + x * 9 + Counter68
    total = total + x * 10 + Counter68
    total = total + x * 11 + Counter68
End Sub
