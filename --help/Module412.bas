Attribute VB_Name = "Module412"
Option Explicit
Declare Function GetTick412& Lib "kernel32" ()
Global Counter412 As Long
Global Const LIMIT412 = 100 ' upper bound
Private Sub Total412_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load39_3(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Print137_15(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Add80_16(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function SubTotal412_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address179_15(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Print319_13(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call LoadAll218_17(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Load412_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub113_34(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call LoadAll23_8(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call AddItem250_3(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub LoadAll412_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub82_29(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Sub372_3(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Sub98_13(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function Print412_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine494_31(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Add96_12(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call SubTotal360_29(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub PrintLine412_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine121_32(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call AddItem163_18(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call AddItem480_1(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub Find412_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal144_29(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Load388_38(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call LoadAll489_10(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function FindNext412_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total156_16(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Sub348_15(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call FindNext490_1(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Add412_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext427_4(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call SubTotal413_12(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Address8_18(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub AddItem412_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load105_9(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Print59_33(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call LoadAll389_14(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function Address412_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load48_30(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call AddItem144_1(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call AddItem26_35(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Sub412_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address289_1(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call PrintLine54_27(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call PrintLine188_25(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub Total412_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub328_35(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call FindNext496_19(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Print226_34(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function SubTotal412_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem222_7(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call AddItem182_11(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Address352_10(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Load412_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print456_32(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Print464_24(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call FindNext499_4(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub LoadAll412_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub307_8(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Total434_26(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Sub429_30(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function Print412_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total197_11(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Add317_7(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call AddItem224_29(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub PrintLine412_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine162_27(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Total295_21(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Sub185_10(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub Find412_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total346_6(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call FindNext396_11(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Total369_19(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function FindNext412_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll31_12(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call LoadAll113_14(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Sub431_16(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Add412_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll124_27(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call SubTotal374_39(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Address371_27(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub AddItem412_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal484_13(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call AddItem103_6(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Load226_8(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function Address412_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal490_31(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Print405_35(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Add491_37(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Sub412_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load257_1(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call PrintLine335_34(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call AddItem478_15(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub Total412_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print24_20(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Address267_35(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call PrintLine270_15(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function SubTotal412_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print20_0(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call FindNext185_6(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call LoadAll222_1(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Load412_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine461_28(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Add311_13(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Find361_33(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub LoadAll412_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total377_11(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Print28_28(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Sub225_6(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function Print412_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub111_24(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Load70_8(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Total68_32(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub PrintLine412_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load323_31(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Total15_13(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Add48_0(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub Find412_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total277_27(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Find390_28(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call PrintLine60_33(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function FindNext412_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll419_32(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call PrintLine247_14(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Load10_8(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Add412_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext81_2(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call SubTotal313_4(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Print315_17(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub AddItem412_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load42_36(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Add479_25(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Load279_3(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function Address412_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total471_13(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Print400_16(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call SubTotal424_13(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Sub412_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print68_12(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call SubTotal286_31(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Address346_16(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub Total412_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find117_25(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Load356_10(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Sub209_22(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Public Function SubTotal412_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine202_23(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Address339_11(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Load268_2(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Function
Sub Load412_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal378_23(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Total388_36(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Print214_34(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
Private Sub LoadAll412_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load58_8(i) ' calls another
    total = total + x * 1 + Counter412
    total = total + x * 2 + Counter412
    total = total + x * 3 + Counter412
    Call Sub441_18(i) ' calls another
    total = total + x * 5 + Counter412
    total = total + x * 6 + Counter412
    total = total + x * 7 + Counter412
    Call Address60_14(i) ' calls another
    total = total + x * 9 + Counter412
    total = total + x * 10 + Counter412
    total = total + x * 11 + Counter412
End Sub
