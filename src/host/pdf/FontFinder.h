#pragma once

#include "host/pdf/FontFile.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace quillbox::host::pdf {

// The machine's fonts, found through fontconfig as the desktop's text finds them: the face
// a family name, weight and slant resolve to ("Arial" to Liberation Sans when it is
// installed), and the faces that hold the characters it lacks. Each file is opened once.
class FontFinder {
public:
    FontFinder();
    ~FontFinder();
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;

    // The best face for the family, style and character (0: any), null when none can be read.
    const FontFile* face(const std::string& family, bool bold, bool italic, char32_t character = 0);
    // The first of these families whose face has the character, or the first family's face.
    const FontFile* faceWith(const std::vector<std::string>& families, char32_t character);

private:
    const FontFile* open(const std::string& path, unsigned index);

    std::map<std::tuple<std::string, bool, bool, char32_t>, const FontFile*> found_;
    std::map<std::pair<std::string, unsigned>, std::unique_ptr<FontFile>> files_;
};

}  // namespace quillbox::host::pdf
