BAttribute VB_Name = "Module1"
Global Const MAX = 10
Global gItems(1 To 5) As String, gCount
Declare Function GetTickCount Lib "kernel32" () As Long
Sub Main()
    Dim a, b%, c(3)
    ReDim c(5)
    a = GetTickCount()
End Sub    Rem done
Function Add(x, y)
    Add = x + y
End Function
