#include "base/StreamServers.h"

#include <map>

namespace quillbox::base {
namespace {

// Made on first use: the servers add themselves while statics are initialised.
std::map<std::string, StreamServer, std::less<>>& Servers() {
    static std::map<std::string, StreamServer, std::less<>> servers;
    return servers;
}

}  // namespace

bool AddStreamServer(std::string_view name, StreamServer serve) {
    Servers()[std::string(name)] = serve;
    return true;
}

StreamServer StreamServerNamed(std::string_view name) {
    const auto found = Servers().find(name);
    return found == Servers().end() ? nullptr : found->second;
}

}  // namespace quillbox::base
