VERSION 5.00
Begin VB.Form Form245
   Caption = "Form245"
   Icon = "Form245.frx":0000
End
Attribute VB_Name = "Form245"
Option Explicit
Declare Function GetTick245& Lib "kernel32" ()
Global Counter245 As Long
Global Const LIMIT245 = 100 ' upper bound
Dim mCount245 As Long, mName245$
Dim mGrid245(10) As Integer
Private Sub Command0_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address191_27(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Sub198_21(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Address84_14(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Load245_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print268_16(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Add169_35(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call SubTotal160_25(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub LoadAll245_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address206_0(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call FindNext329_6(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Address252_2(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Print245_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine358_35(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Add251_37(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call LoadAll311_32(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Command4_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print78_26(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Sub333_30(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Total107_17(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub Find245_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine216_9(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call LoadAll468_19(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Total127_9(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub FindNext245_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total110_38(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Load102_0(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Add311_13(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Add245_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find426_16(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Add487_5(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call FindNext102_29(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub Command8_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print185_39(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Total68_20(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Sub11_4(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Address245_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address345_5(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Print485_3(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Sub330_33(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Sub245_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load49_17(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Total465_7(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call LoadAll377_2(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub Total245_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub420_39(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Find103_15(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call PrintLine473_4(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Command12_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add483_21(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call PrintLine454_35(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Find165_37(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Load245_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total377_11(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call LoadAll246_37(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Total351_37(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub LoadAll245_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add147_9(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Add490_26(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Find264_22(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Print245_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find56_38(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Add298_38(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call AddItem92_5(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Command16_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal147_2(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Add497_19(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Total349_15(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub Find245_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add287_37(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call LoadAll19_24(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Print460_16(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub FindNext245_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address333_17(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Add142_38(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call AddItem234_31(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Add245_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add440_4(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Sub238_17(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Find495_7(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub Command20_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add34_14(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call PrintLine388_17(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call LoadAll309_10(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Address245_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address498_20(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call SubTotal27_38(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Sub189_6(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Sub245_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll103_36(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Total447_37(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Print170_18(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub Total245_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll366_1(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call SubTotal319_34(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Address109_37(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Command24_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add150_18(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Find122_8(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Add27_21(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Load245_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext292_31(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Address419_15(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Find219_19(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub LoadAll245_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem190_27(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Sub368_19(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call LoadAll222_37(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Print245_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add225_39(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Total172_0(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call SubTotal264_5(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Command28_Click(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine289_20(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call AddItem117_28(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call PrintLine276_33(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub Find245_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print107_33(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call LoadAll360_19(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call LoadAll297_34(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub FindNext245_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem392_29(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call FindNext297_26(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call SubTotal418_19(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Add245_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub316_11(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Address35_3(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call LoadAll489_10(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub Command32_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load362_4(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call AddItem120_1(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call PrintLine422_31(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Address245_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll486_37(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call SubTotal391_10(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Total467_29(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Sub245_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find69_25(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call FindNext222_5(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Total206_26(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub Total245_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total58_6(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call AddItem422_11(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call FindNext479_12(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Command36_Click(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print354_2(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call SubTotal468_29(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Load382_8(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Public Function Load245_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find434_20(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Find320_38(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call Sub392_31(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Function
Sub LoadAll245_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal387_38(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call Total162_22(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call FindNext476_3(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
Private Sub Print245_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print190_10(i) ' calls another
    mCount245 = mCount245 + 1
    total = total + x * 2 + Counter245
    total = total + x * 3 + Counter245
    Call SubTotal86_15(i) ' calls another
    mCount245 = mCount245 + 5
    total = total + x * 6 + Counter245
    total = total + x * 7 + Counter245
    Call LoadAll189_10(i) ' calls another
    mCount245 = mCount245 + 9
    total = total + x * 10 + Counter245
    total = total + x * 11 + Counter245
End Sub
