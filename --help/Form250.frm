VERSION 5.00
Begin VB.Form Form250
   Caption = "Form250"
   Icon = "Form250.frx":0000
End
Attribute VB_Name = "Form250"
Option Explicit
Declare Function GetTick250& Lib "kernel32" ()
Global Counter250 As Long
Global Const LIMIT250 = 100 ' upper bound
Dim mCount250 As Long, mName250$
Dim mGrid250(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load210_24(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Find57_37(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call AddItem433_0(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function FindNext250_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load225_33(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call PrintLine176_13(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call FindNext285_14(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Add250_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find204_34(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call SubTotal300_5(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Load165_33(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub AddItem250_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find219_19(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Add393_27(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Load148_38(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem460_33(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Sub349_26(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Sub210_33(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Sub250_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address150_32(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call AddItem458_23(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Find34_24(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub Total250_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add44_4(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Address458_0(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Load437_13(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function SubTotal250_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal160_37(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Total218_2(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Find404_2(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal95_30(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Find133_33(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call PrintLine300_21(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub LoadAll250_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine178_23(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Print15_17(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Address11_3(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function Print250_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub429_30(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Address209_9(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Sub377_10(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub PrintLine250_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add214_14(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Total420_16(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call AddItem310_15(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll386_5(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call SubTotal148_37(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Print404_36(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function FindNext250_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find13_9(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Address267_35(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call PrintLine374_19(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Add250_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print106_34(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call FindNext406_37(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call AddItem394_15(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub AddItem250_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address387_11(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Sub433_38(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Total417_31(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address480_14(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Total442_6(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call AddItem191_26(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Sub250_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address204_38(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call SubTotal36_17(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Address92_18(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub Total250_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total495_25(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call PrintLine13_8(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call LoadAll366_13(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function SubTotal250_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address475_19(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Total318_22(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Sub487_20(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print265_7(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Address473_33(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Address129_5(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub LoadAll250_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add300_0(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Sub262_17(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call FindNext302_21(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function Print250_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load233_37(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Print405_23(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Total225_31(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub PrintLine250_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub352_23(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Print150_38(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Address52_22(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load218_16(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call AddItem1_24(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Load17_1(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function FindNext250_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add342_18(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Find122_8(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call LoadAll135_16(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Add250_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal402_23(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Sub88_35(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Total419_17(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub AddItem250_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem321_4(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Total119_17(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Load336_30(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem454_15(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Find487_3(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Sub495_24(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Sub250_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total467_5(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Load118_32(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Total325_3(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub Total250_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub165_6(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call LoadAll56_11(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Print71_33(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function SubTotal250_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print10_22(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call SubTotal205_16(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call AddItem450_31(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load142_20(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call FindNext321_14(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call LoadAll294_37(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub LoadAll250_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load72_18(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Address416_30(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Load263_19(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function Print250_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal302_3(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call Print184_16(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call PrintLine470_7(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub PrintLine250_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem498_7(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call PrintLine446_7(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Load376_26(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal137_24(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call FindNext301_34(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Find462_16(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Public Function FindNext250_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext439_4(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call FindNext444_23(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Sub427_20(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Function
Sub Add250_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext482_21(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call AddItem313_36(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Sub356_19(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
Private Sub AddItem250_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add227_13(i) ' calls another
    mCount250 = mCount250 + 1
    total = total + x * 2 + Counter250
    total = total + x * 3 + Counter250
    Call SubTotal460_25(i) ' calls another
    mCount250 = mCount250 + 5
    total = total + x * 6 + Counter250
    total = total + x * 7 + Counter250
    Call Print451_37(i) ' calls another
    mCount250 = mCount250 + 9
    total = total + x * 10 + Counter250
    total = total + x * 11 + Counter250
End Sub
