FVERSION 5.00
Begin VB.Form frmMain
   Caption = "Main"
   Icon = "frmMain.frx":0000
End
Attribute VB_Name = "frmMain"
Option Explicit
Dim mCount As Integer, mName$
Private Sub Form_Load()
    Dim i As Integer
    mCount = i
End Sub
Public Function Total(a) As Long
    Total = a + mCount ' sum
End Function
