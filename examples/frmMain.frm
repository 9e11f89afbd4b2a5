VERSION 5.00
Object = "{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0"; "COMDLG32.OCX"
Begin VB.Form frmMain
   Caption         =   "Stock Keeper"
   ClientHeight    =   4200
   ClientWidth     =   6300
   Icon            =   "frmMain.frx":0000
   StartUpPosition =   3  'Windows Default
   Begin VB.ListBox lstItems
      Height          =   2790
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   4095
   End
   Begin VB.CommandButton cmdAdd
      Caption         =   "&Add"
      Height          =   375
      Left            =   4440
      TabIndex        =   1
      Top             =   120
      Width           =   1695
   End
   Begin StockKeeper.StockGauge gauge
      Height          =   600
      Left            =   4440
      TabIndex        =   3
      Top             =   1200
      Width           =   1695
      _ExtentX        =   2990
      _ExtentY        =   1058
   End
   Begin VB.CommandButton cmdAbout
      Caption         =   "A&bout"
      Height          =   375
      Left            =   4440
      TabIndex        =   2
      Top             =   600
      Width           =   1695
   End
End
Attribute VB_Name = "frmMain"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
Private Declare Function GetSysColor Lib "user32" (ByVal nIndex As Long) As Long

Dim mSelected As Integer
Dim mNames(20) As String

Private Sub Form_Load()
    ' Fill the list from the stock file
    LoadStock App.Path & "\" & STOCK_FILE
    RefreshList
End Sub

Private Sub cmdAdd_Click()
    Dim item As StockItem
    Set item = New StockItem
    item.Name = InputBox("Name of the new item:")
    If Len(item.Name) > 0 Then
        AddItem item
        RefreshList
    End If
End Sub

Private Sub cmdAbout_Click()
    frmAbout.Show vbModal
End Sub

Private Sub lstItems_Click()
    mSelected = lstItems.ListIndex
End Sub

Sub RefreshList()
    Dim i As Integer
    lstItems.Clear
    For i = 1 To gItemCount
        lstItems.AddItem gItems(i).Name & " (" & gItems(i).Quantity & ")"
    Next i
    gauge.Level = gItemCount
End Sub
