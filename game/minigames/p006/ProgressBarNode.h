#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "framework/Namespace.h"

namespace engine {
class ProgressTimer;
}

namespace hollimo {

class KVLayer;
class KVSprite;

/// The match-three score bar. The stars that it has lit are the game's score.
class ProgressBarNode : public Node {
public:
    /// Works on the layer's sprites "bar" and "star01" to "star03"; false when one is missing.
    bool init(KVLayer* layer);

    void changePgBar(float points);

    /// How many stars are lit.
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    float getCurScore() const { return m_score; }
    void setCurScore(float score) { m_score = score; }

private:
    bool initStars(KVLayer& layer);
    void lightNextStar();

    RefPtr<ProgressTimer> m_bar;
    std::array<RefPtr<KVSprite>, 3> m_stars;
    int m_level = 0;
    float m_score = 0;
};

}  // namespace hollimo
