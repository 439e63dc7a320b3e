#pragma once

#include "engine/io/FileUtils.h"
#include "engine/io/Image.h"
#include "engine/io/ImageCodec.h"
#include "engine/render/TextureCache.h"

/// While it lives, the file `kName` holds the fuzzer's input and every other file a small picture.
class InputFile : public engine::FileUtils {
public:
    static constexpr const char* kName = "input";

    explicit InputFile(engine::Bytes input) : m_input(input) { setDelegate(this); }

    ~InputFile() override {
        setDelegate(nullptr);
        engine::AutoreleasePool::drain();
        engine::TextureCache::instance().removeUnusedTextures();
    }

    engine::Data getDataFromFile(const std::string& name) const override {
        static const engine::Data picture = encodePng(*engine::makeRef<engine::Image>(8, 8), true);
        return name == kName ? engine::Data(m_input.begin(), m_input.end()) : picture;
    }

private:
    engine::Bytes m_input;
};
