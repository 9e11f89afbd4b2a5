Attribute VB_Name = "Module242"
Option Explicit
Declare Function GetTick242& Lib "kernel32" ()
Global Counter242 As Long
Global Const LIMIT242 = 100 ' upper bound
Private Sub Address242_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add237_3(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Print197_15(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Sub421_26(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Sub242_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find490_24(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call SubTotal460_37(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Load17_13(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub Total242_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load283_35(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Load69_9(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Find332_26(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub SubTotal242_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine348_9(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call LoadAll10_9(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call LoadAll212_23(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Load242_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load329_13(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Address161_33(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Add26_34(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub LoadAll242_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll126_13(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Address407_39(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Load280_2(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub Print242_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub269_10(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Load192_6(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call LoadAll13_18(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function PrintLine242_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load172_14(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Total308_8(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Find348_10(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub Find242_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine98_19(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call LoadAll59_8(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call AddItem12_37(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub FindNext242_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem469_24(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Find268_6(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Total348_4(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Add242_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal77_12(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Add267_9(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call AddItem192_13(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub AddItem242_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext183_20(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Sub255_36(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Find29_5(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub Address242_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext81_26(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call SubTotal21_20(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Total2_14(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Sub242_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem182_35(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call AddItem262_27(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call LoadAll61_18(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub Total242_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll382_33(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call FindNext133_34(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call PrintLine412_17(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub SubTotal242_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem186_19(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Find21_13(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call PrintLine192_21(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Load242_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext428_3(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call LoadAll106_21(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Address494_12(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub LoadAll242_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find403_15(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call FindNext464_15(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call PrintLine390_15(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub Print242_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine426_15(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call LoadAll466_9(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call AddItem37_36(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function PrintLine242_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal487_10(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call LoadAll293_2(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Total347_17(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub Find242_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print328_28(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Print283_37(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Print205_31(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub FindNext242_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal382_7(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Load162_12(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Total135_13(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Add242_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine117_36(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Sub452_31(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call PrintLine184_17(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub AddItem242_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total291_37(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Sub126_21(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Add23_1(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub Address242_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub219_0(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Sub100_23(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Load182_4(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Sub242_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll60_7(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Find427_27(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call LoadAll251_8(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub Total242_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find441_25(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call LoadAll269_14(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Find19_39(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub SubTotal242_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext315_8(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Address13_1(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Add378_18(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Load242_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll155_8(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Load435_27(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call FindNext195_20(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub LoadAll242_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll66_25(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call PrintLine237_36(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Load222_36(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub Print242_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address210_8(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Add343_29(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Address290_36(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function PrintLine242_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem309_16(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Address411_23(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call FindNext209_18(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub Find242_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal179_30(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Address100_34(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call LoadAll381_10(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub FindNext242_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load252_30(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Total253_39(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call PrintLine249_24(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Add242_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load44_22(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Sub68_7(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Print26_6(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub AddItem242_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine483_30(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call FindNext442_13(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call FindNext396_35(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub Address242_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem376_21(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call SubTotal288_17(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Address98_24(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Public Function Sub242_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine253_20(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call Find93_13(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Print296_12(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Function
Sub Total242_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find198_4(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call SubTotal497_12(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Print406_22(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
Private Sub SubTotal242_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address2_24(i) ' calls another
    total = total + x * 1 + Counter242
    total = total + x * 2 + Counter242
    total = total + x * 3 + Counter242
    Call AddItem191_26(i) ' calls another
    total = total + x * 5 + Counter242
    total = total + x * 6 + Counter242
    total = total + x * 7 + Counter242
    Call Load208_38(i) ' calls another
    total = total + x * 9 + Counter242
    total = total + x * 10 + Counter242
    total = total + x * 11 + Counter242
End Sub
