Attribute VB_Name = "Module8"
Option Explicit
Declare Function GetTick8& Lib "kernel32" ()
Global Counter8 As Long
Global Const LIMIT8 = 100 ' upper bound
Private Sub Print8_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub121_38(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Print56_0(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call PrintLine237_24(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function PrintLine8_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total132_28(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call FindNext457_10(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Add45_3(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub Find8_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find373_21(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call AddItem305_20(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Total361_39(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub FindNext8_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal427_34(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call PrintLine143_22(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Add443_37(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function Add8_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address326_12(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call SubTotal49_4(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Sub53_22(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub AddItem8_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load99_3(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Total146_14(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Address150_20(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub Address8_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total283_33(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call PrintLine114_27(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Address266_0(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function Sub8_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext52_31(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call AddItem209_20(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Add220_8(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub Total8_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext258_29(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Sub262_29(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Load328_2(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub SubTotal8_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add107_1(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call PrintLine354_15(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Load243_39(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function Load8_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address2_36(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call SubTotal162_23(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Add74_22(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub LoadAll8_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total115_33(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Add252_36(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Print115_13(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub Print8_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine58_11(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call AddItem374_23(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Address196_34(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function PrintLine8_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem214_39(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Find402_16(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call SubTotal348_5(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub Find8_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add39_21(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call SubTotal150_23(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Address362_36(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub FindNext8_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine481_20(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Load249_9(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Find340_30(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function Add8_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print191_33(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call LoadAll476_23(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Address167_3(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub AddItem8_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll219_4(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call SubTotal337_4(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call FindNext292_19(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub Address8_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add397_23(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call LoadAll90_13(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Find191_23(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function Sub8_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add389_7(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call PrintLine137_4(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call FindNext71_24(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub Total8_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem256_9(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call SubTotal37_16(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Address464_6(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub SubTotal8_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll272_23(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call PrintLine467_22(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call FindNext450_29(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function Load8_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine88_17(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call SubTotal1_4(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call LoadAll251_8(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub LoadAll8_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub261_6(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Add77_31(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call SubTotal435_2(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub Print8_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal135_38(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Total258_10(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Load191_31(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function PrintLine8_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem147_34(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Add212_28(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Print236_12(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub Find8_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address390_20(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Add279_9(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Sub0_27(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub FindNext8_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load215_7(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Find281_17(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Print299_9(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function Add8_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal465_32(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Print126_2(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call SubTotal307_34(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub AddItem8_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total365_23(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call FindNext360_11(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Add30_18(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub Address8_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address480_2(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Total25_27(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Find393_1(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function Sub8_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add189_15(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Find400_6(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Load378_24(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub Total8_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print154_10(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Sub232_23(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Print324_8(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub SubTotal8_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll314_17(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Total52_36(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call LoadAll24_7(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function Load8_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total25_39(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Address304_22(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call PrintLine403_26(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub LoadAll8_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add249_3(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call AddItem286_39(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call PrintLine379_26(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub Print8_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll352_39(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call SubTotal435_2(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call AddItem488_29(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Public Function PrintLine8_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal179_6(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Total319_9(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call AddItem458_35(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Function
Sub Find8_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext114_5(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call Load329_37(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Print263_9(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
Private Sub FindNext8_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address451_7(i) ' calls another
    total = total + x * 1 + Counter8
    total = total + x * 2 + Counter8
    total = total + x * 3 + Counter8
    Call PrintLine460_17(i) ' calls another
    total = total + x * 5 + Counter8
    total = total + x * 6 + Counter8
    total = total + x * 7 + Counter8
    Call Find132_22(i) ' calls another
    total = total + x * 9 + Counter8
    total = total + x * 10 + Counter8
    total = total + x * 11 + Counter8
End Sub
