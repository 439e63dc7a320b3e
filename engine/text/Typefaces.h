#pragma once

#include <map>
#include <memory>
#include <string>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/io/Data.h"

namespace engine {

/// Finds and opens scalable typefaces, and keeps them open. For the engine's thread only.
class Typefaces {
public:
    static Typefaces& instance();
    ~Typefaces();

    /// A font file of the resources; null, with a log line, when it can't be read.
    FT_Face openFile(const std::string& file);
    /// The system's nearest match to the family, which may be empty. Null only on a system without fonts.
    FT_Face findFamily(const std::string& family);
    /// A typeface of the system that has the character, or null.
    FT_Face findCharacter(char32_t code);

    FT_Library getLibrary() const { return m_library; }

private:
    struct OpenFile {
        FT_Face face = nullptr;
        /// FreeType reads from these for as long as the face is open.
        Data bytes;
    };

    Typefaces();
    FT_Face match(FcPattern* pattern);

    FT_Library m_library = nullptr;
    FcConfig* m_systemFonts = nullptr;
    std::map<std::string, OpenFile> m_files;
    std::map<std::pair<std::string, int>, FT_Face> m_systemFiles;
    std::map<std::string, FT_Face> m_families;
    std::map<char32_t, FT_Face> m_characters;
};

}  // namespace engine
