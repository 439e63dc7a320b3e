/*
 * Finds an animation in a loaded model, works out a channel's value at a given time and plays an
 * animation as an action. The action turns its progress into a time in the animation and leaves
 * the posing to the sprite.
 */
#include "engine/model/Animation3D.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/spline.hpp>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/model/Sprite3D.h"

namespace engine {
namespace {

Vec4 turnBetween(Vec4 from, Vec4 to, float progress) {
    // The quaternion constructor takes w first, while the keys hold it last.
    const glm::quat turn =
        glm::slerp(glm::quat(from.w, from.x, from.y, from.z), glm::quat(to.w, to.x, to.y, to.z), progress);
    return {turn.x, turn.y, turn.z, turn.w};
}

}  // namespace

Vec4 Animation3D::Channel::sample(float time) const {
    const bool spline = interpolation == Interpolation::CubicSpline;
    // A spline's values come in threes with the value in the middle: key 2 is at index 7.
    const auto valueOf = [&](size_t key) { return values[spline ? 3 * key + 1 : key]; };
    // The first key after the time. With keys at 0, 1 and 2, time 1 gives next = 2 and so key = 1.
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return valueOf(0);
    const size_t key = next - 1;
    if (next == times.size() || interpolation == Interpolation::Step) return valueOf(key);

    // Never zero, even when keys share a time, because times[key] <= time < times[next].
    const float span = times[next] - times[key];
    const float progress = (time - times[key]) / span;
    if (spline) {
        // Tangents are per unit of time, so they are scaled by the span to fit a progress from 0
        // to 1.
        return glm::hermite(valueOf(key), values[3 * key + 2] * span, valueOf(next), values[3 * next] * span, progress);
    }
    return property == Property::Rotation ? turnBetween(values[key], values[next], progress)
                                          : glm::mix(values[key], values[next], progress);
}

RefPtr<Animation3D> Animation3D::load(const std::string& file, const std::string& name) {
    const RefPtr<Model> model = Model::load(file);
    if (!model) return nullptr;
    for (const RefPtr<Animation3D>& animation : model->animations) {
        if (name.empty() || animation->name == name) return animation;
    }
    logWarning("%s: no animation \"%s\"", file.c_str(), name.c_str());
    reportMissing(file + ": animation " + name);
    return nullptr;
}

TimedAction* animate3D(Animation3D* animation, float startTime, float seconds) {
    const float rest = std::max(animation->duration - startTime, 0.F);
    const float length = seconds > 0 ? std::min(seconds, rest) : rest;
    // The action holds its own reference, so the animation outlives its model if need be.
    return tween(length, [=, kept = RefPtr(animation)](Node& target) -> TweenStep {
        return [=, sprite = dynamic_cast<Sprite3D*>(&target)](float t) {
            if (sprite) sprite->pose(*kept, startTime + t * length);
        };
    });
}

}  // namespace engine
