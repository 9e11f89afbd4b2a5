Attribute VB_Name = "Module7"
Option Explicit
Declare Function GetTick7& Lib "kernel32" ()
Global Counter7 As Long
Global Const LIMIT7 = 100 ' upper bound
Private Sub LoadAll7_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add159_33(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Load112_14(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call LoadAll475_12(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function Print7_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem433_24(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Load95_7(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call LoadAll5_14(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub PrintLine7_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address487_19(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call SubTotal50_15(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call SubTotal146_39(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub Find7_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load333_21(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Load244_26(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Total298_18(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function FindNext7_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem47_38(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Print480_20(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Sub46_5(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub Add7_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub393_6(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Address236_18(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Load193_5(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub AddItem7_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address85_13(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call FindNext398_21(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call FindNext198_17(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function Address7_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub379_8(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call SubTotal63_14(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call LoadAll453_22(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub Sub7_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load400_14(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call LoadAll414_25(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Total452_8(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub Total7_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext197_18(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call LoadAll14_5(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Print41_27(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function SubTotal7_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem325_0(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call SubTotal13_28(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call AddItem85_0(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub Load7_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add116_28(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call LoadAll475_24(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Load111_3(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub LoadAll7_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem252_1(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Total92_8(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Sub241_14(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function Print7_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem467_26(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Address144_14(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call PrintLine20_25(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub PrintLine7_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add70_14(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call SubTotal95_18(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call AddItem155_2(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub Find7_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find295_27(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Total151_21(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call LoadAll137_26(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function FindNext7_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total304_12(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Total352_0(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call AddItem21_4(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub Add7_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find444_22(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Sub465_6(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Address298_16(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub AddItem7_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll143_8(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Find67_15(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Load404_34(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function Address7_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add265_35(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Address478_28(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Address421_13(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub Sub7_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine242_19(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Find225_1(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Load354_12(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub Total7_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load87_15(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Find28_18(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Add131_13(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function SubTotal7_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total314_26(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Load193_29(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call LoadAll459_4(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub Load7_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add253_35(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Load223_23(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Total347_29(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub LoadAll7_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem368_5(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call FindNext392_39(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Find234_16(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function Print7_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add374_10(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Add227_1(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Find236_2(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub PrintLine7_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print419_9(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Print463_1(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Print65_3(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub Find7_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem366_19(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call PrintLine222_3(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Load283_35(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function FindNext7_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total198_10(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Add294_30(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Address102_8(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub Add7_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add294_6(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Sub347_4(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Print462_2(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub AddItem7_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total185_35(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Find405_25(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Add49_23(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function Address7_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add261_39(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Load154_20(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call FindNext155_0(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub Sub7_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine25_32(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call AddItem249_16(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call PrintLine398_31(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub Total7_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find183_7(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Sub185_34(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call FindNext346_37(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function SubTotal7_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find332_14(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Print91_37(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call FindNext404_15(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub Load7_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub54_9(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Print176_36(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call LoadAll173_26(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub LoadAll7_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find188_38(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call AddItem211_6(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call SubTotal413_0(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Public Function Print7_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal278_27(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Sub212_7(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Find397_33(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Function
Sub PrintLine7_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll249_22(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Find422_32(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call Load350_16(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
Private Sub Find7_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal366_35(i) ' calls another
    total = total + x * 1 + Counter7
    total = total + x * 2 + Counter7
    total = total + x * 3 + Counter7
    Call Print117_35(i) ' calls another
    total = total + x * 5 + Counter7
    total = total + x * 6 + Counter7
    total = total + x * 7 + Counter7
    Call SubTotal248_21(i) ' calls another
    total = total + x * 9 + Counter7
    total = total + x * 10 + Counter7
    total = total + x * 11 + Counter7
End Sub
