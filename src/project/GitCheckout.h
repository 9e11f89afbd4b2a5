#pragma once

#include "host/FileSystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillbox::project {

// The git work tree a project lies in, as a code-scanning upload names its revision.
struct GitCheckout {
    std::string workTree;       // absolute, "/" separators, no "/" at the end
    std::string repositoryUri;  // remote "origin" (else the first remote) as an absolute URI
                                // without user or password; the work tree's file URI without a remote
    std::string revision;       // the commit HEAD names; empty before the first commit
    std::string branch;         // HEAD's branch ("main"); empty when HEAD is detached

    bool operator==(const GitCheckout&) const = default;
};

// The checkout holding the file at path (relative to the current folder, or absolute): the
// nearest folder above it with a ".git" folder, or a ".git" file pointing to one as a linked
// work tree has, read from git's own files; nothing outside a work tree.
std::optional<GitCheckout> GitCheckoutHolding(std::string_view path, const host::FileSystem& files);

// A remote's URL as an absolute URI: "git@host:o/r.git" becomes "ssh://host/o/r.git", a URL
// loses its user and password, a local path becomes a file URI (a relative one taken from
// the work tree).
std::string RepositoryUriOf(std::string_view remoteUrl, std::string_view workTree);

}  // namespace quillbox::project
