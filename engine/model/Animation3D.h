#pragma once

#include <string>
#include <vector>

#include "engine/core/Matrix.h"
#include "engine/core/Ref.h"

namespace engine {

class TimedAction;

/// One animation of a model file. It moves the joints of the same names in any model.
struct Animation3D : Ref {
    /// The keys of one property of one joint.
    struct Channel {
        enum class Property { Translation, Rotation, Scale };
        enum class Interpolation { Step, Linear, CubicSpline };

        /// Holds the first and the last key before and after them.
        Vec4 sample(float time) const;

        std::string joint;
        Property property = Property::Translation;
        Interpolation interpolation = Interpolation::Linear;
        std::vector<float> times;  ///< Not empty, and rising.
        /// One a key, rotations as quaternions (x, y, z, w). A spline has three: tangent in, value, tangent out.
        std::vector<Vec4> values;
    };

    /// An empty name means the file's first animation. Null, after a log line, when there is no such animation.
    static RefPtr<Animation3D> load(const std::string& file, const std::string& name = {});

    std::string name;
    float duration = 0;
    std::vector<Channel> channels;
};

/// Plays `seconds` of the animation from `startTime` on, on a `Sprite3D`. It stops at the animation's end, which is
/// also what no seconds mean.
TimedAction* animate3D(Animation3D* animation, float startTime = 0, float seconds = 0);

}  // namespace engine
