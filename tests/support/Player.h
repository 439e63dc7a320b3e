#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "host/headless/Driver.h"
#include "tests/support/Matchers.h"

/// A child in front of the running game, who looks, waits and touches. The players in tests/play/players build on it.
class Player {
public:
    using Node = engine::Node;
    using Vec2 = engine::Vec2;
    using Condition = std::function<bool()>;

    virtual ~Player() = default;

    template <class T>
    static T& present(T* thing) {
        if (!thing) throw std::runtime_error("the player reaches for something that isn't on the screen");
        return *thing;
    }

    /// Seats all players in front of this game.
    static void sitAt(host::Driver& driver) { s_driver = &driver; }
    /// Replaces how a frame passes, which is unpainted: for those who time frames or watch over them.
    static void setFrameRunner(std::function<void()> runner) { s_frameRunner = std::move(runner); }

    // Looking

    /// The nodes at the end of a path of names, each name at any depth below the one before: "bar/icon".
    /// Hidden nodes are found too.
    std::vector<Node*> findAll(std::string_view path, Node* below = nullptr) const;
    /// The first such node that is shown, or null.
    Node* find(std::string_view path, Node* below = nullptr) const;
    /// The same, for what has to be there: throws when it isn't, as `centerOf` does for null.
    Node& get(std::string_view path) const { return present(find(path)); }
    /// Every shown node of a class.
    template <class T>
    std::vector<T*> findAllOf(Node* below = nullptr) const {
        std::vector<T*> found;
        for (Node* node : descendantsOf(below)) {
            if (auto* wanted = dynamic_cast<T*>(node); wanted && isShown(node)) found.push_back(wanted);
        }
        return found;
    }
    /// Whether it and all above it are visible.
    static bool isShown(const Node* node);
    static Vec2 centerOf(const Node* node) { return present(node).getWorldBoundingBox().center(); }
    /// Whether such a node is shown and would hear a finger.
    bool isTouchable(std::string_view path) const;
    /// The number of the page on the screen; 0 between pages.
    static int currentPage() { return s_driver->getPage(); }
    /// Whether a sound file whose name contains the text is playing.
    static bool hears(std::string_view text);
    /// Paints a frame, holds it to the draw-call budget, and saves it under this name when shots are asked for.
    void look(const std::string& name);

    // Waiting, in the game's time

    void frames(int count = 1);
    void wait(float seconds);
    [[nodiscard]] bool waitUntil(const Condition& condition, float seconds = 30);
    [[nodiscard]] bool waitForPage(int page, float seconds = 30);
    /// Waits until such a node is shown; null when none comes.
    Node* waitFor(std::string_view path, float seconds = 30);

    // Touching. Only `tap` and `drag` let frames pass.

    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(Vec2 point, int finger = 0);
    void tap(Vec2 point);
    /// Waits until such a node is shown and touchable, and taps its middle.
    [[nodiscard]] bool tap(std::string_view path, float seconds = 30);
    /// Moves a finger that is down, a step a frame.
    void slide(Vec2 from, Vec2 to, int steps = 20, int finger = 0);
    void drag(Vec2 from, Vec2 to, int steps = 20);
    void pressBack();
    /// Hammers the screen as a toddler does: three fingers that tap, drag and get cancelled, half of them aimed at
    /// something touchable. With `mayLeave` also the back key and trips to the background. Ends early on `stop`.
    void hammer(int frameCount, int seed, bool mayLeave = false, const Condition& stop = {});

private:
    std::vector<Node*> descendantsOf(Node* node) const;

    static inline host::Driver* s_driver = nullptr;
    static inline std::function<void()> s_frameRunner;
    static inline int s_looks = 0;
};
