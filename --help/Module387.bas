Attribute VB_Name = "Module387"
Option Explicit
Declare Function GetTick387& Lib "kernel32" ()
Global Counter387 As Long
Global Const LIMIT387 = 100 ' upper bound
Private Sub Sub387_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext364_31(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call SubTotal421_4(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call LoadAll4_3(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function Total387_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal482_27(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call PrintLine386_31(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call LoadAll260_23(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub SubTotal387_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print116_36(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call SubTotal107_6(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call LoadAll228_31(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Load387_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem325_0(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Find366_16(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call FindNext314_33(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function LoadAll387_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll51_4(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Load490_8(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call LoadAll122_17(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub Print387_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal42_23(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Print170_6(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Total120_4(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub PrintLine387_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext499_16(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call FindNext416_15(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call LoadAll45_22(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function Find387_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll498_1(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Find307_15(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Load472_14(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub FindNext387_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print386_18(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call SubTotal101_36(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call SubTotal493_28(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Add387_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal129_32(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Print65_27(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Address273_29(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function AddItem387_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address385_25(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call AddItem248_17(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Find136_30(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub Address387_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address433_13(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Total185_11(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Total257_35(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Sub387_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll307_24(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Print162_2(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Total82_30(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function Total387_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address160_22(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Load380_22(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Find427_27(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub SubTotal387_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find223_39(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Load213_33(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Add372_0(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Load387_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add489_39(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Sub352_11(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Load493_29(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function LoadAll387_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal211_22(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Sub154_5(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Find465_37(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub Print387_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print453_35(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Add31_17(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Sub323_16(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub PrintLine387_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print199_37(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Total380_20(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Print251_33(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function Find387_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext346_1(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Total427_21(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Load379_23(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub FindNext387_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub330_9(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Sub489_18(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Address111_23(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Add387_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find271_39(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call SubTotal410_3(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Print103_13(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function AddItem387_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal325_16(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call AddItem468_1(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call PrintLine260_13(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub Address387_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load29_1(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call SubTotal404_33(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call AddItem460_9(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Sub387_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print499_13(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call AddItem320_29(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call AddItem187_6(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function Total387_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total348_16(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Sub84_39(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Address444_2(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub SubTotal387_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load35_31(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Address166_4(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call FindNext142_25(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Load387_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext23_12(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Sub78_33(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Sub333_30(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function LoadAll387_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem53_8(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Print347_21(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call AddItem18_31(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub Print387_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine112_17(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Add270_6(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Add161_19(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub PrintLine387_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll17_38(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Address487_31(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Address468_26(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function Find387_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext22_1(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Find84_10(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Find123_31(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub FindNext387_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find189_13(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Load7_11(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Total378_22(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Add387_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add291_33(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Load35_31(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Address252_14(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function AddItem387_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print287_33(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call FindNext17_6(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Find213_37(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub Address387_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find348_22(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Print109_7(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Address272_18(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Sub387_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext406_25(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Print456_20(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call Total128_20(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Public Function Total387_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add382_14(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call SubTotal6_35(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call AddItem492_13(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Function
Sub SubTotal387_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print134_30(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call SubTotal320_21(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call AddItem270_19(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
Private Sub Load387_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll355_0(i) ' calls another
    total = total + x * 1 + Counter387
    total = total + x * 2 + Counter387
    total = total + x * 3 + Counter387
    Call Add403_29(i) ' calls another
    total = total + x * 5 + Counter387
    total = total + x * 6 + Counter387
    total = total + x * 7 + Counter387
    Call PrintLine345_12(i) ' calls another
    total = total + x * 9 + Counter387
    total = total + x * 10 + Counter387
    total = total + x * 11 + Counter387
End Sub
