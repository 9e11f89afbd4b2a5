-- Drives quillbox-cli lsp from Neovim's own client, headless, and writes one line per
-- answer to the file OUT: nvim --headless -u NONE -c "luafile neovim-client.lua"
-- with QUILLBOX_CLI, FIXTURE (the project's folder) and OUT in the environment.
local cli, folder, out = os.getenv('QUILLBOX_CLI'), os.getenv('FIXTURE'), os.getenv('OUT')
local lines = {}
local started = vim.loop.hrtime()
local function note(text)
  io.stderr:write(string.format('%.0f ms %s\n', (vim.loop.hrtime() - started) / 1e6, text))
  table.insert(lines, text)
end
local function finish()
  local file = io.open(out, 'w')
  file:write(table.concat(lines, '\n') .. '\n')
  file:close()
  vim.cmd('qall!')
end

local function place(location)
  local range = location.range or location.targetRange
  local uri = location.uri or location.targetUri
  return string.format('%s:%d:%d', vim.fn.fnamemodify(vim.uri_to_fname(uri), ':t'), range.start.line, range.start.character)
end

local client_id = vim.lsp.start_client({
  name = 'quillbox',
  cmd = { cli, 'lsp' },
  root_dir = folder,
  workspace_folders = { { uri = vim.uri_from_fname(folder), name = 'Till' } },
})
if not client_id then
  note('no client')
  finish()
end

vim.cmd('edit ' .. folder .. '/frmTill.frm')
local buffer = vim.api.nvim_get_current_buf()
vim.lsp.buf_attach_client(buffer, client_id)
vim.wait(5000, function() return vim.lsp.get_client_by_id(client_id).initialized end, 20)

local function ask(method, params)
  params = vim.tbl_extend('force', { textDocument = vim.lsp.util.make_text_document_params(buffer) }, params or {})
  local answers = vim.lsp.buf_request_sync(buffer, method, params, 5000) or {}
  local answer = answers[client_id] or {}
  return answer.result, answer.err
end

-- Total in "... & Total(s)" of cmdTotal_Click.
local total = { line = 25, character = 34 }
local definition = ask('textDocument/definition', { position = total })
note('definition ' .. place(definition[1] or definition))
local references = ask('textDocument/references', { position = total, context = { includeDeclaration = true } })
for _, location in ipairs(references) do note('reference ' .. place(location)) end
local hover = ask('textDocument/hover', { position = { line = 25, character = 6 } })
note('hover ' .. vim.split(hover.contents.value, '\n')[2])
local symbols = ask('textDocument/documentSymbol')
for _, symbol in ipairs(symbols) do note('symbol ' .. symbol.name) end
local found = ask('workspace/symbol', { query = 'gross' })
for _, symbol in ipairs(found) do note('workspace symbol ' .. symbol.name .. ' ' .. place(symbol.location)) end
local unknown = vim.lsp.get_client_by_id(client_id).request_sync('quillbox/unknown', {}, 5000, buffer)
note('unknown method error ' .. tostring(unknown and unknown.err and unknown.err.code))

-- The diagnostics of Pricing.bas, once published.
vim.cmd('edit ' .. folder .. '/Pricing.bas')
local pricing = vim.api.nvim_get_current_buf()
vim.lsp.buf_attach_client(pricing, client_id)
vim.wait(5000, function() return #vim.diagnostic.get(pricing) >= 3 end, 20)
local diagnostics = vim.diagnostic.get(pricing)
table.sort(diagnostics, function(a, b) return a.lnum < b.lnum end)
for _, diagnostic in ipairs(diagnostics) do
  note(string.format('diagnostic %d:%d %s %s', diagnostic.lnum, diagnostic.col, diagnostic.code or '', diagnostic.message))
end

-- An edit calls NeverCalled: its finding goes.
vim.api.nvim_buf_set_lines(pricing, 23, 23, false, { '    NeverCalled' })
vim.wait(5000, function() return #vim.diagnostic.get(pricing) == 2 end, 20)
note('after the edit ' .. #vim.diagnostic.get(pricing) .. ' diagnostics')

vim.lsp.stop_client(client_id)
vim.wait(2000, function() return vim.lsp.get_client_by_id(client_id) == nil end, 20)
finish()
