/*
 * Finds a readable name for the current user, trying the passwd entry first and the USER variable
 * after it.
 */
#include "host/local/UserAccount.h"

#include "base/Text.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace quillbox::host {

std::string DisplayName(std::string_view comment, std::string_view login) {
    // Without a comma find gives npos, and substr takes the whole text.
    const std::string_view fullName = text::TrimBlanks(comment.substr(0, comment.find(',')));
    return std::string(fullName.empty() ? login : fullName);
}

std::string AccountUserName() {
    std::vector<char> buffer;
    for (std::size_t size = 1024; size <= (1u << 20); size *= 2) {
        buffer.resize(size);
        passwd entry{};
        passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        // The buffer was too small: it doubles from 1024 bytes up to 1 MiB before the entry is
        // given up.
        if (error == ERANGE) continue;
        if (error == 0 && found)
            return DisplayName(found->pw_gecos ? found->pw_gecos : "", found->pw_name ? found->pw_name : "");
        break;
    }
    const char* login = std::getenv("USER");
    return login ? login : "";
}

}  // namespace quillbox::host
