Attribute VB_Name = "Inventory"
Option Explicit
' Stock list shared by every form

Declare Function GetTickCount& Lib "kernel32" ()
Declare Sub Sleep Lib "kernel32" (ByVal dwMilliseconds As Long)
Declare Function GetPrivateProfileString Lib "kernel32" Alias "GetPrivateProfileStringA" (ByVal lpApplicationName As String, ByVal lpKeyName As Any, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Long, ByVal lpFileName As String) As Long

Global Const MAX_ITEMS = 500 ' upper bound of gItems
Global Const APP_KEY = "StockKeeper"
Global gItems(1 To 500) As StockItem
Global gItemCount As Integer
Global gStockFile$
Public Const STOCK_FILE = "stock.dat"
Private Const SEPARATOR = ","

Sub LoadStock(ByVal fileName As String)
    Dim f As Integer, line As String
    gStockFile = fileName
    gItemCount = 0
    If Dir$(fileName) = "" Then Exit Sub
    f = FreeFile
    Open fileName For Input As #f
    Do While Not EOF(f)
        Line Input #f, line
        AddItem ParseItem(line)
    Loop
    Close #f
End Sub

Sub AddItem(item As StockItem)
    If gItemCount >= MAX_ITEMS Then Exit Sub
    gItemCount = gItemCount + 1
    Set gItems(gItemCount) = item
End Sub

Function ParseItem(ByVal line As String) As StockItem
    Dim item As New StockItem, comma As Integer
    comma = InStr(line, SEPARATOR)
    item.Name = Left$(line, comma - 1)
    item.Quantity = Val(Mid$(line, comma + 1))
    Set ParseItem = item
End Function

Function TotalQuantity() As Long
    Dim i As Integer, total As Long
    For i = 1 To gItemCount
        total = total + gItems(i).Quantity
    Next i
    TotalQuantity = total
End Function
