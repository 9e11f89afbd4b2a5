;;; emacs-client.el --- drives quillbox-cli lsp from eglot, headless  -*- lexical-binding: t -*-
;; emacs --batch -Q -l emacs-client.el, with QUILLBOX_CLI, FIXTURE (a copy of the project's
;; folder outside any version control) and OUT in the environment: one line per answer into OUT.
;; -Q leaves out the packages Debian installs: eglot and the newer project and xref it needs.
(dolist (package (directory-files "/usr/share/emacs/site-lisp/elpa/" t "\\`[a-z]"))
  (push package load-path))
(require 'eglot)
(require 'flymake)

(defvar client-lines nil)
(defun client-note (format-string &rest arguments)
  (push (apply #'format format-string arguments) client-lines))
(defun client-finish ()
  (with-temp-file (getenv "OUT")
    (insert (mapconcat #'identity (reverse client-lines) "\n") "\n"))
  (kill-emacs 0))

(define-derived-mode vb-mode prog-mode "VB")
(add-to-list 'auto-mode-alist '("\\.\\(bas\\|frm\\|cls\\)\\'" . vb-mode))
(setq eglot-server-programs `((vb-mode . (,(getenv "QUILLBOX_CLI") "lsp"))))

(defun client-place (location)
  (let* ((range (plist-get location :range))
         (start (plist-get range :start)))
    (format "%s:%d:%d" (file-name-nondirectory (eglot--uri-to-path (plist-get location :uri)))
            (plist-get start :line) (plist-get start :character))))

(defun client-wait (predicate)
  "Waits up to five seconds for PREDICATE to hold."
  (let ((deadline (+ (float-time) 5)))
    (while (and (not (funcall predicate)) (< (float-time) deadline))
      (accept-process-output nil 0.05))))

(condition-case failure
    (let* ((folder (file-name-as-directory (getenv "FIXTURE")))
           (buffer (find-file (concat folder "frmTill.frm")))
           (server (apply #'eglot (eglot--guess-contact))))
      (with-current-buffer buffer
        ;; Total in "... & Total(s)" of cmdTotal_Click.
        (goto-char (point-min))
        (forward-line 25)
        (forward-char 34)
        (let ((here (eglot--TextDocumentPositionParams)))
          (client-note "definition %s"
                       (client-place (let ((found (jsonrpc-request server :textDocument/definition here)))
                                       (if (vectorp found) (aref found 0) found))))
          (seq-doseq (location (jsonrpc-request server :textDocument/references
                                                (append here '(:context (:includeDeclaration t)))))
            (client-note "reference %s" (client-place location)))
          (client-note "hover %s" (cadr (split-string (plist-get (plist-get (jsonrpc-request server :textDocument/hover here)
                                                                             :contents)
                                                                  :value)
                                                      "\n"))))
        (seq-doseq (symbol (jsonrpc-request server :textDocument/documentSymbol
                                            `(:textDocument ,(eglot--TextDocumentIdentifier))))
          (client-note "symbol %s" (plist-get symbol :name)))
        (condition-case refused
            (jsonrpc-request server :quillbox/unknown '(:x 1))
          (jsonrpc-error (client-note "unknown method error %s" (alist-get 'jsonrpc-error-code (cdr refused))))))
      (with-current-buffer (find-file (concat folder "Pricing.bas"))
        ;; Flymake waits for a command before its first check; batch Emacs runs none.
        (flymake-start)
        (client-wait (lambda () (>= (length (flymake-diagnostics)) 3)))
        (dolist (diagnostic (sort (flymake-diagnostics)
                                  (lambda (a b) (< (flymake-diagnostic-beg a) (flymake-diagnostic-beg b)))))
          (client-note "diagnostic %d %s" (line-number-at-pos (flymake-diagnostic-beg diagnostic))
                       (flymake-diagnostic-text diagnostic)))
        ;; An edit calls NeverCalled: its finding goes.
        (goto-char (point-min))
        (forward-line 23)
        (insert "    NeverCalled\r\n")
        (eglot--signal-textDocument/didChange)
        (client-wait (lambda () (= (length (flymake-diagnostics)) 2)))
        (client-note "after the edit %d diagnostics" (length (flymake-diagnostics))))
      (eglot-shutdown server)
      (client-finish))
  (error (client-note "failed: %S" failure) (client-finish)))
