#include "cli/PdfOutput.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace quillbox::cli {

namespace {

// Where the module lies: beside the program in the build folder, or where it is installed.
std::vector<std::filesystem::path> ModulePlaces() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = error ? std::filesystem::path() : program.parent_path();
    return {folder / QUILLBOX_METAFILE_MODULE, folder / QUILLBOX_METAFILE_MODULE_INSTALLED};
}

// Hands the module's entry of that name the output to fill in; why not, when there is no module.
template <typename Output>
std::optional<std::string> LoadEntry(const char* name, Output& output) {
    std::string why = "no module found";
    for (const std::filesystem::path& place : ModulePlaces()) {
        void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            if (std::filesystem::exists(place)) why = ::dlerror();
            continue;
        }
        if (auto* entry = reinterpret_cast<void (*)(Output*)>(::dlsym(module, name))) {
            entry(&output);
            return std::nullopt;
        }
    }
    return why;
}

}  // namespace

// Loading Qt takes longer than most commands: it lives in a module loaded by the first metafile drawn.
site::MetafileDrawer MetafileDrawing() {
    return [](std::string_view metafile) -> std::optional<std::string> {
        static site::MetafileDrawer loaded;
        static const bool found = !LoadEntry("QuillboxMetafileDrawer", loaded);
        if (!found) return std::nullopt;
        return loaded(metafile);
    };
}

}  // namespace quillbox::cli
