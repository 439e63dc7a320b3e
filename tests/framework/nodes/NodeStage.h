#pragma once

#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "framework/nodes/KVLayer.h"
#include "framework/nodes/KVSprite.h"
#include "tests/support/Stage.h"

namespace hollimo {

/// A stage with a white picture of 100 x 100 to make framework nodes of, and a record of the callbacks that they run.
class NodeStage : public Stage {
protected:
    static constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

    /// A square with its middle at `position`, by default in the scene.
    template <class T = KVSprite>
    T* addSquare(Vec2 position, Node* parent = nullptr) {
        T* node = create<T>(square);
        node->setPosition(position);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    /// A callback of any kind that records its name.
    auto record(const std::string& name) {
        return [this, name](auto&&...) {
            m_heard += (m_heard.empty() ? "" : " ") + name;
            return true;
        };
    }

    /// The names recorded since the last look, joined by spaces.
    std::string heard() { return std::exchange(m_heard, {}); }

    /// Moves the wall time on without a frame.
    static void passMilliseconds(int64_t milliseconds) { Clock::simulate(Clock::nowMilliseconds() + milliseconds); }

    static void press(Key key) { EventDispatcher::instance().dispatchKey(key); }

    const std::string square = writePicture("square.png", 100, 100, withAlpha(kWhite));

private:
    std::string m_heard;
};

}  // namespace hollimo
