/*
 * Keeps one program per name for the whole process, shared by the sprites that ask for that name.
 * The name alone is the key, so two effects with different sources need different names.
 */
#include "framework/media/KVShaderSources.h"
#include "framework/media/KVSpriteShader.h"
#include "framework/media/KVSpriteShaderGray.h"

namespace hollimo {

KVSpriteShader::ProgramCache& KVSpriteShader::getProgramCache() {
    // Never destroyed: GL may be gone by the time the process ends.
    static auto& s_glProgramCache = *new ProgramCache;
    return s_glProgramCache;
}

Program* KVSpriteShader::addShader(const std::string& name, std::string_view fragmentSource) {
    // A new name gets an empty entry here, which the next line fills through the reference.
    RefPtr<Program>& program = getProgramCache()[name];
    if (!program) program = makeRef<Program>(fragmentSource);
    return program;
}

Program* KVSpriteShader::getShader(const std::string& name) {
    // Looks up with find, because operator[] would add an empty entry.
    const auto entry = getProgramCache().find(name);
    return entry == getProgramCache().end() ? nullptr : entry->second.get();
}

Program* KVSpriteShaderGray::getShader() {
    return KVSpriteShader::addShader("gray", kvshader_sprite_gray_frag);
}

}  // namespace hollimo
