#pragma once

#include <string>
#include <string_view>

namespace quillbox::host {

// The name to show for an account: its full name, the first comma-separated field of
// the passwd comment field, when that holds more than blanks; else the login name.
std::string DisplayName(std::string_view comment, std::string_view login);

// DisplayName of the account this program runs under. Without a passwd entry, the login
// name the environment gives.
std::string AccountUserName();

}  // namespace quillbox::host
