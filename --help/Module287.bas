Attribute VB_Name = "Module287"
Option Explicit
Declare Function GetTick287& Lib "kernel32" ()
Global Counter287 As Long
Global Const LIMIT287 = 100 ' upper bound
Private Sub FindNext287_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add36_24(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Add30_18(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call LoadAll490_33(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Add287_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Load286_32(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call AddItem432_37(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Add296_16(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub AddItem287_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem349_12(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Add340_20(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call LoadAll75_4(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub Address287_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem325_24(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call LoadAll141_34(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Print191_21(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Sub287_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine152_37(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Add9_39(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Load485_25(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub Total287_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add444_24(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Total388_36(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Find110_32(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub SubTotal287_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub155_28(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call PrintLine459_6(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Sub350_25(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Load287_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total464_8(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Find330_28(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Add96_24(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub LoadAll287_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll434_29(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Address400_22(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Load418_32(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub Print287_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem411_22(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Address292_34(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call FindNext406_37(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function PrintLine287_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print452_36(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Sub353_22(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Load422_16(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub Find287_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext353_18(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call PrintLine336_21(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Add16_8(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub FindNext287_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total270_34(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call AddItem358_39(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Total181_39(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Add287_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem335_2(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Print405_23(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call FindNext104_39(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub AddItem287_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll156_7(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Address330_8(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Total398_2(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub Address287_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load275_7(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Total266_38(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Load357_9(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Sub287_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub123_0(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call SubTotal368_9(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call AddItem240_1(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub Total287_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print127_37(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Load262_20(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Sub492_15(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub SubTotal287_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print461_15(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Print170_18(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call LoadAll397_18(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Load287_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total386_38(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Find331_39(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call SubTotal307_34(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub LoadAll287_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll433_30(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call FindNext237_2(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Address368_18(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub Print287_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub413_34(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call PrintLine416_25(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Find333_37(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function PrintLine287_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll242_17(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call FindNext225_26(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call LoadAll373_30(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub Find287_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add452_28(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Total274_6(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Find340_18(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub FindNext287_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total2_26(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call PrintLine327_30(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call PrintLine390_3(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Add287_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem430_15(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call PrintLine481_8(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Load257_25(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub AddItem287_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal44_21(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Address153_5(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call PrintLine47_34(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub Address287_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal382_31(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Sub119_16(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Find351_19(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Sub287_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call FindNext164_39(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Find285_37(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call AddItem469_24(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub Total287_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total233_35(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Load12_30(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Find310_24(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub SubTotal287_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext86_21(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call PrintLine53_16(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call FindNext285_26(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Load287_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total267_13(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call PrintLine243_30(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call PrintLine160_17(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub LoadAll287_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub483_12(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call SubTotal193_4(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Sub458_25(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub Print287_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext358_13(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call LoadAll161_2(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call FindNext443_24(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function PrintLine287_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem294_7(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call FindNext423_20(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call LoadAll108_7(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub Find287_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find23_35(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call AddItem144_13(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Find159_19(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub FindNext287_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine379_2(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Address36_14(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call PrintLine345_36(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Public Function Add287_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine125_28(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Total486_34(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Load83_31(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Function
Sub AddItem287_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext87_8(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Find281_17(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call LoadAll95_20(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
Private Sub Address287_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub99_12(i) ' calls another
    total = total + x * 1 + Counter287
    total = total + x * 2 + Counter287
    total = total + x * 3 + Counter287
    Call Address122_12(i) ' calls another
    total = total + x * 5 + Counter287
    total = total + x * 6 + Counter287
    total = total + x * 7 + Counter287
    Call Print389_15(i) ' calls another
    total = total + x * 9 + Counter287
    total = total + x * 10 + Counter287
    total = total + x * 11 + Counter287
End Sub
