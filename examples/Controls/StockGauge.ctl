VERSION 5.00
Begin VB.UserControl StockGauge
   ClientHeight    =   600
   ClientLeft      =   0
   ClientTop       =   0
   ClientWidth     =   1695
   ScaleHeight     =   600
   ScaleWidth      =   1695
   Begin VB.Label lblLevel
      Alignment       =   2  'Center
      Caption         =   "0"
      Height          =   600
      Left            =   0
      TabIndex        =   0
      Top             =   0
      Width           =   1695
   End
End
Attribute VB_Name = "StockGauge"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = False
Option Explicit
' Shows how many items are in stock; red below the low level

Private Const LOW_LEVEL As Long = 5
Private mLevel As Long

Public Property Get Level() As Long
    Level = mLevel
End Property

Public Property Let Level(ByVal newLevel As Long)
    mLevel = newLevel
    lblLevel.Caption = CStr(newLevel)
    lblLevel.ForeColor = IIf(newLevel < LOW_LEVEL, vbRed, vbWindowText)
    PropertyChanged "Level"
End Property

Private Sub UserControl_Resize()
    lblLevel.Move 0, 0, ScaleWidth, ScaleHeight
End Sub
