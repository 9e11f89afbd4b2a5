Attribute VB_Name = "Module82"
Option Explicit
Declare Function GetTick82& Lib "kernel32" ()
Global Counter82 As Long
Global Const LIMIT82 = 100 ' upper bound
Private Sub Find82_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll255_28(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Print443_33(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call SubTotal89_24(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function FindNext82_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find427_39(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Load171_27(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call LoadAll397_30(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Add82_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub469_14(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call LoadAll355_36(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Sub145_14(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub AddItem82_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add47_25(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call AddItem181_0(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call FindNext308_15(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function Address82_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext380_39(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call AddItem421_36(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call PrintLine346_11(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Sub82_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem306_7(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call SubTotal67_10(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Print346_10(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub Total82_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub2_25(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Total441_7(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call PrintLine495_6(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function SubTotal82_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal421_28(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Add464_4(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Find175_15(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Load82_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem115_30(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Load60_18(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call FindNext370_13(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub LoadAll82_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print3_17(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call LoadAll434_17(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Total461_35(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function Print82_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal15_2(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call FindNext277_22(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call LoadAll360_7(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub PrintLine82_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine248_25(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Address247_19(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Find412_6(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub Find82_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext189_14(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Total105_31(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Find307_3(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function FindNext82_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total346_30(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Sub59_16(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call SubTotal250_19(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Add82_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print27_29(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Sub416_31(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call LoadAll153_34(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub AddItem82_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub276_3(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call FindNext227_36(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Add42_6(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function Address82_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add185_7(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Find88_30(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call SubTotal348_5(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Sub82_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub260_19(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call AddItem258_19(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Load113_1(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub Total82_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print302_6(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Add313_35(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Print130_10(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function SubTotal82_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub233_22(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Sub489_30(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call AddItem228_1(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Load82_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add24_0(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Find98_32(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Load138_24(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub LoadAll82_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print47_21(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Find56_38(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Print197_3(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function Print82_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find465_13(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call AddItem119_2(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Sub412_11(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub PrintLine82_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal172_37(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call PrintLine192_21(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Address95_15(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub Find82_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total77_35(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Total187_21(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Find65_17(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function FindNext82_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find100_18(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Address386_12(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Load488_22(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Add82_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find448_30(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Load382_8(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call LoadAll429_34(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub AddItem82_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print279_5(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call SubTotal315_26(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call LoadAll57_10(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function Address82_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print486_14(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Find85_21(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Sub417_18(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Sub82_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem480_13(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Print211_13(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call LoadAll407_32(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub Total82_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total147_13(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call FindNext476_3(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call PrintLine182_31(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function SubTotal82_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address357_5(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call LoadAll70_33(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Sub190_17(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Load82_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext214_37(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call LoadAll177_34(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Load161_37(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub LoadAll82_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext348_23(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Load158_16(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call PrintLine449_4(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function Print82_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem188_5(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Add78_18(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call PrintLine157_32(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub PrintLine82_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll343_12(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Address497_33(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Add477_39(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub Find82_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address258_32(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Find374_20(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Add154_26(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Public Function FindNext82_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal464_21(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Address47_27(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call Print280_16(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Function
Sub Add82_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print32_36(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Print55_13(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call FindNext321_2(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
Private Sub AddItem82_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total7_9(i) ' calls another
    total = total + x * 1 + Counter82
    total = total + x * 2 + Counter82
    total = total + x * 3 + Counter82
    Call Total367_33(i) ' calls another
    total = total + x * 5 + Counter82
    total = total + x * 6 + Counter82
    total = total + x * 7 + Counter82
    Call LoadAll439_36(i) ' calls another
    total = total + x * 9 + Counter82
    total = total + x * 10 + Counter82
    total = total + x * 11 + Counter82
End Sub
