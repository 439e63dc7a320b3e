#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "framework/Namespace.h"

namespace engine {
class Label;
class Node;
class RenderTexture;
class Texture;
}  // namespace engine

namespace hollimo {

class KVCanvas;
class KVSkeletonAnimation;
class KVSprite;
class Role;

/// A picture's rows from the top: '1' for a pixel that isn't fully transparent, '0' for one that is.
using OpaquePixelMap = std::vector<std::string>;

/// What the mini-games have in common.
class GameCommonFunc {
public:
    GameCommonFunc() = delete;

    /// Puts the current performer, in saved clothes, in the place of the layer's skeleton "role".
    static Role* createRole(Node* layer);

    // Covering a picture

    /// A hidden, empty canvas that only the program paints on, with a pen of a random colour.
    static KVCanvas* createCanvas(const std::string& penFile, Size size, float penSize, Vec2 drawOffset);
    /// A world point as fractions of the node's size, from its top left as an image counts.
    static Vec2 convertPosToPerInNode(const Node* node, Vec2 worldPoint);
    /// Makes the map of RGBA pixels, and adds its opaque cells to the count.
    static void convertPixel(OpaquePixelMap& map, std::span<const uint8_t> pixels, Size size, int64_t& count);
    /// Clears the cells around a point given in fractions and takes them from the count; true when there were any.
    static bool clearCollisionPixel(OpaquePixelMap& map, Size size, Vec2 fractions, int64_t& count, int halfHeight,
                                    int halfWidth);

    // Pictures

    /// Upright copies of what the render texture shows now.
    static Texture* getTextureByRenderTexture(const RenderTexture* renderTexture);
    static KVSprite* createSpriteByRenderTexture(const RenderTexture* renderTexture);
    /// Drawn with its saturation multiplied by the factor.
    static KVSprite* createSpriteWithHSLChange(const std::string& file, float saturation);
    static KVSprite* createSpriteWithHSLChange(Texture* texture, float saturation);
    static KVSprite* createSpriteWithHSLChange(const RenderTexture* renderTexture, float saturation);

    // Hints and motion

    /// The finger taps at `from` and drags to `to`; ignored while it is still at an earlier hint.
    static void startFingerTip(KVSkeletonAnimation* finger, Vec2 from, Vec2 to, float pause, bool forever);
    static void stopFingerTip(KVSkeletonAnimation* finger);
    /// Rocks to both sides for ever.
    static void shakeScanister(Node* node);

    // The end of a game

    /// Shows the seconds left. The last nine are red, and beat with a tick.
    static void showTimeLeft(Label* clock, int seconds);
    /// The sounds that go with the confetti.
    static void playCheers();

    // Chores

    /// Removes the first element that equals the value.
    template <class Value, class Element>
    static void removeUsedElementForVector(const Value& value, std::vector<Element>& list) {
        if (const auto found = std::find(list.begin(), list.end(), value); found != list.end()) list.erase(found);
    }
    static void setElementEnable(const std::string& name, const Node* parent, bool enabled);
};

}  // namespace hollimo
