/*
 * Times the animation update of five skeletons without drawing them. The resource root and the
 * decryption are set before the first skeleton is loaded, since the loading goes by them.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "BuildSettings.h"
#include "engine/core/Text.h"
#include "engine/io/FileUtils.h"
#include "framework/media/KVSkeletonAnimation.h"
#include "framework/platform/ZVDecryptFileUtils.h"
#include "host/services/GameFolders.h"

using namespace hollimo;

namespace host {
namespace {

constexpr int kPerformerCount = 5;

/// Budget: the five performers of the resource pack update in under 0.2 ms a frame.
void performersUpdate(benchmark::State& state) {
    FileUtils::instance().setResourceRoot(GameFolders::getDefaultAssetsFolder());
    ZVDecryptFileUtils::getInstance()->setDecryptEnabled(true, settings::kScrambleKey);

    std::vector<RefPtr<KVSkeletonAnimation>> performers;
    for (int number = 1; number <= kPerformerCount; ++number) {
        auto* performer = KVSkeletonAnimation::createWithFile(format("game/skeleton/p032/role/role%02d", number));
        // Number 1 gives the file role01 and the skin of the same name. A skin or an animation
        // that cannot be set ends the case with an error, so that no time is reported for
        // performers that do not move.
        if (!performer->setSkin(format("role%02d", number)) || !performer->playAnimation("aniHappy01", true)) {
            state.SkipWithError("the resource pack has not been baked");
            return;
        }
        performers.emplace_back(performer);
    }

    for ([[maybe_unused]] const auto frame : state) {
        // One iteration moves all five on by a sixtieth of a second, so the time shown is that of
        // the whole group for a frame and not of one performer.
        for (KVSkeletonAnimation* performer : performers) performer->update(1.F / 60);
    }
    // The bones of the first performer stand for all. front() is valid here because the loop above
    // either added all five or returned.
    state.counters["bonesEach"] = static_cast<double>(performers.front()->getSkeleton().getBones().size());
}

BENCHMARK(performersUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace host
