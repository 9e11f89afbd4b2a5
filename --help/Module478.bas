Attribute VB_Name = "Module478"
Option Explicit
Declare Function GetTick478& Lib "kernel32" ()
Global Counter478 As Long
Global Const LIMIT478 = 100 ' upper bound
Private Sub Find478_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal263_30(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Total29_23(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Sub385_2(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function FindNext478_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print97_7(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Sub455_16(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Total95_5(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Add478_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address357_17(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call FindNext125_6(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Find303_7(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub AddItem478_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print106_22(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Print143_21(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Address440_6(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function Address478_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print383_9(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call LoadAll4_39(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Total266_38(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Sub478_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address157_1(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call PrintLine261_12(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Sub83_4(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub Total478_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext1_10(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call LoadAll64_15(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call LoadAll462_13(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function SubTotal478_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call PrintLine465_24(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call LoadAll451_0(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Address494_12(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Load478_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print227_21(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Load376_38(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Add191_37(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub LoadAll478_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add262_26(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Find261_25(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Sub337_14(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function Print478_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll73_6(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Print262_10(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Address196_34(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub PrintLine478_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal79_34(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call LoadAll323_8(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Sub313_26(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub Find478_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub356_31(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call SubTotal142_7(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Find147_19(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function FindNext478_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address154_16(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Find319_27(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Print68_12(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Add478_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address282_20(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Find353_29(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Load296_10(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub AddItem478_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find424_30(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Sub400_23(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call LoadAll206_17(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function Address478_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total217_15(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Load294_0(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Address254_0(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Sub478_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load498_0(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call LoadAll124_39(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Print320_36(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub Total478_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub438_33(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Address94_16(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call SubTotal342_23(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function SubTotal478_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Find50_20(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Total203_5(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Add229_35(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Load478_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find217_21(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call LoadAll94_21(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Total26_26(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub LoadAll478_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem385_36(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Print477_35(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call SubTotal289_16(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function Print478_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address326_12(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call AddItem58_27(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Load267_27(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub PrintLine478_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address343_7(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Sub51_24(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Add32_16(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub Find478_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total301_3(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call PrintLine123_6(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call PrintLine218_31(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function FindNext478_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print14_6(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Print83_33(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Sub492_39(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Add478_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print0_8(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call LoadAll153_10(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Total71_29(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub AddItem478_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub127_8(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Add458_10(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call SubTotal307_10(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function Address478_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print485_27(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call PrintLine129_36(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Print476_0(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Sub478_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total57_7(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call SubTotal471_38(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call LoadAll491_32(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub Total478_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add236_28(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call FindNext358_1(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Find217_9(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function SubTotal478_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Add451_29(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Find239_35(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call PrintLine449_28(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Load478_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine10_35(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Print407_33(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Sub484_35(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub LoadAll478_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add478_14(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Sub158_37(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call FindNext128_15(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function Print478_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll358_33(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call LoadAll391_0(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call PrintLine278_7(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub PrintLine478_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find295_15(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call LoadAll173_14(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Find201_1(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub Find478_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call AddItem38_35(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Address292_34(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call FindNext272_3(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Public Function FindNext478_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print275_33(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Find374_32(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call PrintLine266_7(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Function
Sub Add478_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print440_24(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Find414_16(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call SubTotal383_18(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
Private Sub AddItem478_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total457_27(i) ' calls another
    total = total + x * 1 + Counter478
    total = total + x * 2 + Counter478
    total = total + x * 3 + Counter478
    Call Total479_29(i) ' calls another
    total = total + x * 5 + Counter478
    total = total + x * 6 + Counter478
    total = total + x * 7 + Counter478
    Call Load364_26(i) ' calls another
    total = total + x * 9 + Counter478
    total = total + x * 10 + Counter478
    total = total + x * 11 + Counter478
End Sub
