/*
 * Finds the default code page from the desktop program's settings file and checks code page names
 * given by the user. DesktopEncoding returns the name as configured without testing it;
 * UnknownEncoding does that test.
 */
#include "cli/DesktopEncoding.h"

#include "base/Text.h"
#include "host/IniText.h"
#include "site/CodeDecoder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace quillbox::cli {

namespace {

// Where QStandardPaths puts the desktop program's settings.
std::optional<std::filesystem::path> SettingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME.
    if (config != nullptr && std::filesystem::path(config).is_absolute())
        return std::filesystem::path(config) / "QuillBox" / "QuillBox.ini";
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return std::nullopt;
    return std::filesystem::path(home) / ".config" / "QuillBox" / "QuillBox.ini";
}

}  // namespace

std::string DesktopEncoding() {
    constexpr const char* kDefault = "Windows-1252";
    const std::optional<std::filesystem::path> file = SettingsFile();
    if (!file) return kDefault;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened adds nothing here, so the text stays empty.
    text << in.rdbuf();
    const std::optional<std::string> chosen = host::IniText(text.str()).value("Options", "Encoding");
    // A blank entry counts as no choice; " UTF-8 " gives "UTF-8".
    return chosen && !text::TrimBlanks(*chosen).empty() ? std::string(text::TrimBlanks(*chosen)) : kDefault;
}

std::optional<std::string> UnknownEncoding(const std::string& name) {
    if (std::holds_alternative<site::CodeDecoder>(site::CodeDecoder::For(name))) return std::nullopt;
    return "--encoding names no code page known here: '" + name + "'";
}

}  // namespace quillbox::cli
