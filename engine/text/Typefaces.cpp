/*
 * Opens FreeType faces from resource files and from the fonts that fontconfig finds, and gives the
 * same face for a repeated request. The faces belong to this object, so callers must not close
 * them, and a size set on one is seen by all its users. Look-ups by family and by character
 * remember their answers, null included, and both go through match, which shares one face per file
 * and index.
 */
#include "engine/text/Typefaces.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

/// Preferred where no family is asked for: it has both Latin and Chinese letters.
constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";

// The deleter is a type without data, so such a pointer is as small as a plain one.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

void addFamily(const Pattern& pattern, const char* family) {
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
}

// Families are listed by preference, the one asked for before the default.
Pattern makePattern(const std::string& family) {
    Pattern pattern(FcPatternCreate());
    if (!family.empty()) addFamily(pattern, family.c_str());
    addFamily(pattern, kDefaultFamily);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
    return pattern;
}

}  // namespace

Typefaces& Typefaces::instance() {
    static Typefaces typefaces;
    return typefaces;
}

Typefaces::Typefaces() {
    FT_Init_FreeType(&m_library);
}

Typefaces::~Typefaces() {
    // This closes the faces while the bytes in m_files still exist; members are destroyed after
    // this body.
    FT_Done_FreeType(m_library);
    if (m_systemFonts) FcConfigDestroy(m_systemFonts);
}

FT_Face Typefaces::openFile(const std::string& file) {
    OpenFile& entry = m_files[file];
    if (entry.face) return entry.face;
    entry.bytes = FileUtils::instance().getDataFromFile(file);
    if (entry.bytes.empty() && !FileUtils::instance().isFileExist(file)) return nullptr;  // Already reported.
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(m_library, entry.bytes.data(), std::ssize(entry.bytes), 0, &face) == 0) {
        if (FT_IS_SCALABLE(face)) return entry.face = face;
        // The face has to be closed before erasing the entry frees the bytes it reads.
        FT_Done_Face(face);
    }
    logError("Can't read the font %s: it is not a scalable font", file.c_str());
    m_files.erase(file);
    return nullptr;
}

FT_Face Typefaces::findFamily(const std::string& family) {
    // A new entry starts as null, so a family that fails is logged once and not searched for
    // again.
    const auto [entry, isNew] = m_families.try_emplace(family);
    if (!isNew) return entry->second;
    entry->second = match(makePattern(family).get());
    if (!entry->second) logError("Can't show text: the system has no scalable font");
    return entry->second;
}

FT_Face Typefaces::findCharacter(char32_t code) {
    const auto [entry, isNew] = m_characters.try_emplace(code);
    if (!isNew) return entry->second;
    const Pattern pattern = makePattern({});
    const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), code);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    FT_Face face = match(pattern.get());
    // Fontconfig answers with the nearest font even if that lacks the character, so the face
    // itself is asked.
    if (face && FT_Get_Char_Index(face, code) != 0) entry->second = face;
    return entry->second;
}

FT_Face Typefaces::match(FcPattern* pattern) {
    if (!m_systemFonts) m_systemFonts = FcInitLoadConfigAndFonts();
    // Fontconfig expects both substitutions before a match.
    FcConfigSubstitute(m_systemFonts, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result{};
    const Pattern found(FcFontMatch(m_systemFonts, pattern, &result));
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    int index = 0;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);

    const char* path = reinterpret_cast<const char*>(file);
    // The index tells apart the faces of one collection file. A failed opening leaves null here
    // and is tried again next time.
    FT_Face& face = m_systemFiles[{path, index}];
    if (!face && FT_New_Face(m_library, path, index, &face) != 0) face = nullptr;
    return face && FT_IS_SCALABLE(face) ? face : nullptr;
}

}  // namespace engine
