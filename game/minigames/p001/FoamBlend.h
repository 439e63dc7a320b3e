#pragma once

#include <string>

#include "engine/io/Image.h"
#include "engine/render/Texture.h"
#include "framework/Namespace.h"

namespace hollimo {

/// A texture that turns from one picture of foam into another.
class FoamBlend : public Ref {
public:
    /// False when the last picture can't be read. Without a first one of the same size, the last shows all along.
    bool init(const std::string& from, const std::string& to);

    /// From 0, where it begins, to 1.
    void setProgress(float progress);
    const Image& getImage() const { return *m_work; }
    Texture* getTexture() const { return m_texture; }

private:
    RefPtr<Image> m_from, m_to, m_work;
    RefPtr<Texture> m_texture;
};

}  // namespace hollimo
