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
    return {folder / QUILLBOX_PDF_MODULE, folder / QUILLBOX_PDF_MODULE_INSTALLED};
}

}  // namespace

// Qt paints the PDF files, and loading Qt takes longer than most commands: it lives in a
// module loaded by the first PDF asked for.
PdfOpener PdfOutput() {
    return [](const std::string& path, const PdfSettings& settings) -> std::variant<std::unique_ptr<PdfDocument>, Failure> {
        static PdfOpener loaded;
        if (!loaded) {
            std::string why = "no PDF module found";
            for (const std::filesystem::path& place : ModulePlaces()) {
                void* module = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
                if (!module) {
                    if (std::filesystem::exists(place)) why = ::dlerror();
                    continue;
                }
                if (auto* entry = reinterpret_cast<void (*)(PdfOpener*)>(::dlsym(module, "QuillboxPdfOutput"))) {
                    entry(&loaded);
                    break;
                }
            }
            if (!loaded) return Failure{"PDF output is not available (" + why + "); --layout works"};
        }
        return loaded(path, settings);
    };
}

}  // namespace quillbox::cli
