Attribute VB_Name = "Module484"
Option Explicit
Declare Function GetTick484& Lib "kernel32" ()
Global Counter484 As Long
Global Const LIMIT484 = 100 ' upper bound
Private Sub Total484_0(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Load18_0(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Load154_8(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Address453_17(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function SubTotal484_1(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total189_19(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Total103_9(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Address225_29(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Load484_2(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address339_23(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call LoadAll23_32(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call LoadAll252_19(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub LoadAll484_3(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub287_4(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call AddItem468_13(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call AddItem301_36(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function Print484_4(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub308_31(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Total83_17(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call LoadAll447_28(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub PrintLine484_5(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total484_0(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Total337_15(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Total1_3(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub Find484_6(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print173_39(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call AddItem248_29(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call SubTotal212_33(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function FindNext484_7(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll368_11(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Load35_7(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call PrintLine250_11(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Add484_8(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add321_39(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Load356_22(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Address174_20(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub AddItem484_9(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub32_31(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Address184_10(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call LoadAll73_30(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function Address484_10(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Print474_26(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Find34_24(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Address348_14(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Sub484_11(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address226_28(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Sub313_14(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Print139_1(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub Total484_12(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine234_39(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Load356_22(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call FindNext172_19(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function SubTotal484_13(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem97_12(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call AddItem174_7(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call AddItem113_8(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Load484_14(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine116_37(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Find429_25(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Load217_29(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub LoadAll484_15(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address56_6(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Find291_7(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Address35_3(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function Print484_16(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total199_9(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Print316_4(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Find228_10(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub PrintLine484_17(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine416_37(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Add246_30(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call SubTotal133_28(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub Find484_18(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Address145_37(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Total474_10(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Load148_26(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function FindNext484_19(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Sub198_21(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Total79_9(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Total177_19(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Add484_20(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add396_12(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call SubTotal288_5(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Find219_19(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub AddItem484_21(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total10_6(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Print335_9(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Find221_17(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function Address484_22(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Total191_17(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Load363_3(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call FindNext213_26(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Sub484_23(ByVal x As Long)
    Dim i As Integer, total As Long
    Call SubTotal493_4(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Load228_30(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Address388_10(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub Total484_24(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total346_18(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Sub429_6(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Load389_13(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function SubTotal484_25(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem197_32(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Total491_29(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call AddItem294_7(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Load484_26(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine0_9(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Add157_23(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Add328_8(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub LoadAll484_27(ByVal x As Long)
    Dim i As Integer, total As Long
    Call LoadAll377_38(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Print374_30(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Print230_30(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function Print484_28(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call LoadAll163_36(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call SubTotal277_28(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Print74_18(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub PrintLine484_29(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Total238_30(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call FindNext261_26(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call LoadAll27_16(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub Find484_30(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print132_20(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Print371_9(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Total89_11(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function FindNext484_31(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call AddItem7_18(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Load63_27(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Address152_6(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Add484_32(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Add364_8(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call PrintLine189_0(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Find193_21(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub AddItem484_33(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Print390_38(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Address170_24(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Add367_5(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function Address484_34(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call Address466_16(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Find229_21(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Address205_1(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Sub484_35(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Sub344_31(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call FindNext64_7(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Find121_21(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub Total484_36(ByVal x As Long)
    Dim i As Integer, total As Long
    Call PrintLine96_9(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Load145_5(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call Print386_18(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Public Function SubTotal484_37(ByVal x As Long) As Long
    Dim i As Integer, total As Long
    Call SubTotal433_28(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Load246_36(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call FindNext275_0(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Function
Sub Load484_38(ByVal x As Long)
    Dim i As Integer, total As Long
    Call FindNext219_8(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Address33_17(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call SubTotal160_13(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
Private Sub LoadAll484_39(ByVal x As Long)
    Dim i As Integer, total As Long
    Call Find191_23(i) ' calls another
    total = total + x * 1 + Counter484
    total = total + x * 2 + Counter484
    total = total + x * 3 + Counter484
    Call Address213_17(i) ' calls another
    total = total + x * 5 + Counter484
    total = total + x * 6 + Counter484
    total = total + x * 7 + Counter484
    Call FindNext328_19(i) ' calls another
    total = total + x * 9 + Counter484
    total = total + x * 10 + Counter484
    total = total + x * 11 + Counter484
End Sub
