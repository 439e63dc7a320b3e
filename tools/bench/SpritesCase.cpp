/*
 * Moves 2,000 small sprites in every frame and compares the engine with raw GL that draws as many
 * quads. A Swarm supplies the positions to both sides, and the case then checks the counters that
 * compareWithRawGl() has left in the state against two budgets.
 */
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tools/bench/Comparison.h"
#include "tools/bench/RawGl.h"
#include "tools/bench/Report.h"

using namespace engine;

namespace host {
namespace {

constexpr int kSpriteCount = 2000;
constexpr Size kSpriteSize{48, 48};

/// Areas that drift to the right at their own speeds and never leave the screen.
class Swarm {
public:
    Swarm() {
        for (int i = 0; i < kSpriteCount; ++i) {
            m_areas.emplace_back(Vec2{randomFloat(0, kRoom.x), randomFloat(0, kRoom.y)}, kSpriteSize);
            m_speeds.push_back(randomFloat(1, 4));
        }
    }

    // Moves each area by its speed and wraps it at the right. The room is 1363 - 48 = 1315 wide,
    // so an area at 1314 with a speed of 3 comes to 1317 and goes on at 2. The reference stays
    // valid as long as the swarm, but its contents change with the next call.
    const std::vector<Rect>& advance() {
        for (size_t i = 0; i < m_areas.size(); ++i)
            m_areas[i].origin.x = std::fmod(m_areas[i].origin.x + m_speeds[i], kRoom.x);
        return m_areas;
    }

private:
    // The origin of an area stays below the screen size less the sprite size, which keeps its far
    // edges on the screen too.
    static constexpr Vec2 kRoom = kBenchScreen.toVec2() - kSpriteSize.toVec2();

    std::vector<Rect> m_areas;
    std::vector<float> m_speeds;
};

void movingSprites(benchmark::State& state) {
    const RefPtr<Image> picture = RawGl::makeTranslucentPicture(kSpriteSize);
    auto* texture = create<Texture>(*picture);
    auto* scene = create<Scene>();
    for (int i = 0; i < kSpriteCount; ++i) scene->addChild(create<Sprite>(texture));

    Swarm swarm;
    // The scheduled function holds its own copy of the swarm, and `mutable` lets it advance that
    // copy. The raw frames move the original, so neither side pushes the other's areas on.
    scene->schedule("move", [scene, swarm](float) mutable {
        const std::vector<Rect>& areas = swarm.advance();
        // Child i takes area i, so the scene needs at least as many children as the swarm has
        // areas.
        for (size_t i = 0; i < areas.size(); ++i) scene->getChildren()[i]->setPosition(areas[i].center());
    });
    Director::instance().replaceScene(scene);

    RawGl raw(*picture);
    // The areas are advanced inside the timed work, so the raw time includes moving them as well.
    compareWithRawGl(state, [&] { raw.drawFrame(swarm.advance()); });
    // The counters are filled in by compareWithRawGl(), so these checks have to come after it.
    reportBudget("2,000 sprites, draw calls", state.counters["drawCalls"], 1);
    reportBudget("2,000 sprites, times raw GL", state.counters["median/raw"], 1.05);
}

BENCHMARK(movingSprites)->Apply(inFrames);

}  // namespace
}  // namespace host
