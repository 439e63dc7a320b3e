#pragma once

#include "framework/nodes/KVSprite.h"

namespace hollimo {

/// A sprite that is grey, with its children, from the start; and the home of the program that makes any node grey.
class KVSpriteShaderGray : public KVSprite {
public:
    static Program* getShader();

    using KVSprite::initWithTexture;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated) override {
        if (!KVSprite::initWithTexture(texture, rect, rotated)) return false;
        onInit();
        return true;
    }

    virtual void onInit() { setGrayEnabled(true, true); }
};

}  // namespace hollimo
