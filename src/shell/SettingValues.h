#pragma once

#include "shell/Settings.h"

namespace quillbox::host {
class CodeEncoding;
}

namespace quillbox::shell {

// The settings the shell owns, as values: a tool reads them and puts others in effect
// through the apply calls, never through a reference it keeps.
class SettingValues {
public:
    // The options in effect ("Just one sourcecode window" ...), as read at start;
    // applyOptions puts others in effect (what to store, the caller stores).
    virtual const Options& options() const = 0;
    virtual void applyOptions(const Options& options) = 0;
    // The look of source text for the windows opened from now on, as chosen and stored.
    virtual const FontSettings& fontSettings() const = 0;
    virtual void applyFontSettings(const FontSettings& font) = 0;
    // The encoding code is shown, printed and searched in; the Encoding menu changes it.
    virtual const host::CodeEncoding& codeEncoding() const = 0;

protected:
    ~SettingValues() = default;
};

}  // namespace quillbox::shell
