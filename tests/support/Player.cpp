/*
 * Plays the running game from outside: it searches the scene tree for nodes by name, lets frames
 * pass until something holds, and sends touches and keys to the event dispatcher. The waiting
 * functions all come down to `frames`, so that a frame runner set by a test sees the frames they
 * spend. The driver, the frame runner and the screenshot counter are static and shared by all
 * players, so `sitAt` has to come before anything that needs the driver.
 */
#include "tests/support/Player.h"

#include <array>
#include <cstdlib>
#include <random>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kMostDrawCalls = 100;

}  // namespace

// Looking

std::vector<Node*> Player::descendantsOf(Node* node) const {
    // Depth first, a parent before its children and siblings in child order; the starting node
    // itself is left out. Without a node it starts at the running scene, and without a scene the
    // list is empty.
    std::vector<Node*> found;
    const std::function<void(Node*)> gather = [&](Node* parent) {
        for (Node* child : parent->getChildren()) {
            found.push_back(child);
            gather(child);
        }
    };
    if (Node* root = node ? node : Director::instance().getRunningScene()) gather(root);
    return found;
}

// Takes the name before the first slash and searches for the rest below each node that bears it. A
// node can come up twice: with a "bar" inside a "bar", "bar/icon" finds the inner icon once from
// either.
std::vector<Node*> Player::findAll(std::string_view path, Node* below) const {
    const size_t slash = path.find('/');
    std::vector<Node*> found;
    for (Node* node : descendantsOf(below)) {
        if (node->getName() != path.substr(0, slash)) continue;
        for (Node* match : slash == path.npos ? std::vector{node} : findAll(path.substr(slash + 1), node)) {
            found.push_back(match);
        }
    }
    return found;
}

Node* Player::find(std::string_view path, Node* below) const {
    const std::vector<Node*> all = findAll(path, below);
    const auto shown = std::find_if(all.begin(), all.end(), isShown);
    return shown == all.end() ? nullptr : *shown;
}

bool Player::isShown(const Node* node) {
    return node && node->isVisible() && (!node->getParent() || isShown(node->getParent()));
}

bool Player::isTouchable(std::string_view path) const {
    const Node* node = find(path);
    return node && host::Driver::isTouchable(*node);
}

bool Player::hears(std::string_view text) {
    const std::vector<std::string> files = AudioEngine::instance().getPlayingFiles();
    return std::any_of(files.begin(), files.end(),
                       [text](const std::string& file) { return file.find(text) != file.npos; });
}

void Player::look(const std::string& name) {
    if (const char* folder = std::getenv("HOLLIMO_SHOTS")) {
        FileUtils::createDirectory(folder);
        EXPECT_TRUE(s_driver->saveScreenshot(format("%s/%02d-%s.png", folder, ++s_looks, name.c_str())));
    } else {
        // Painted even when nothing is saved, because the draw calls are counted below.
        Director::instance().drawFrame();
    }
    EXPECT_LE(Renderer::instance().getDrawCalls(), kMostDrawCalls) << name;
}

// Waiting

void Player::frames(int count) {
    for (int frame = 0; frame < count; ++frame) s_frameRunner ? s_frameRunner() : s_driver->skipFrames(1);
}

void Player::wait(float seconds) {
    frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

bool Player::waitUntil(const Condition& condition, float seconds) {
    // The condition is tested before the first frame and again after the last, so 0 seconds means
    // one test and no frame, and 30 seconds at most 1800 frames.
    for (int left = static_cast<int>(seconds * kFramesPerSecond); !condition(); --left) {
        if (left == 0) return false;
        frames();
    }
    return true;
}

bool Player::waitForPage(int page, float seconds) {
    return waitUntil([&] { return currentPage() == page; }, seconds);
}

Node* Player::waitFor(std::string_view path, float seconds) {
    return waitUntil([&] { return find(path) != nullptr; }, seconds) ? find(path) : nullptr;
}

// Touching

void Player::down(Vec2 point, int finger) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Began, finger, point);
}

void Player::move(Vec2 point, int finger) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Moved, finger, point);
}

void Player::up(Vec2 point, int finger) {
    EventDispatcher::instance().dispatchTouch(TouchPhase::Ended, finger, point);
}

void Player::tap(Vec2 point) {
    // A point off the screen fails the test, but the touch is still sent.
    EXPECT_TRUE(View::instance().getVisibleRect().contains(point))
        << "no finger reaches " << point.x << ", " << point.y;
    down(point);
    frames(3);
    up(point);
    frames();
}

bool Player::tap(std::string_view path, float seconds) {
    const Node* target = nullptr;
    const auto isReady = [&] {
        // Goes through all matches, because the first one shown may lie off the screen or be
        // untouchable while a later one is ready. The first ready one in tree order wins.
        for (const Node* node : findAll(path)) {
            const bool inReach = isShown(node) && View::instance().getVisibleRect().contains(centerOf(node));
            if (!target && inReach && host::Driver::isTouchable(*node)) target = node;
        }
        return target != nullptr;
    };
    if (!waitUntil(isReady, seconds)) return false;
    // No frame has passed since `isReady` found the target, so the pointer and its place are still
    // current.
    tap(centerOf(target));
    return true;
}

void Player::slide(Vec2 from, Vec2 to, int steps, int finger) {
    // The first move is already a step away from `from`: 20 steps from 0 to 100 go to 5, 10 and so
    // on up to 100.
    for (int step = 1; step <= steps; ++step) {
        frames();
        move(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)), finger);
    }
}

void Player::drag(Vec2 from, Vec2 to, int steps) {
    down(from);
    slide(from, to, steps);
    frames();
    up(to);
    frames();
}

void Player::pressBack() {
    EventDispatcher::instance().dispatchKey(Key::Back);
}

// Each finger is idle while its `frame` equals its `length`, as both do at 0; otherwise it
// advances one step a frame and lifts or is cancelled at the last. All chance comes from one
// generator, so a seed repeats the same run as long as the game answers the same way. An added or
// reordered roll changes everything after it.
void Player::hammer(int frameCount, int seed, bool mayLeave, const Condition& stop) {
    struct Finger {
        Vec2 from, to;
        int frame = 0;
        int length = 0;
    };
    std::array<Finger, 3> fingers;
    std::mt19937 dice(seed);
    const auto oneIn = [&](unsigned sides) { return dice() % sides == 0; };
    const auto pickPoint = [&] {
        const Rect screen = View::instance().getVisibleRect();
        std::vector<Node*> targets = oneIn(2) ? descendantsOf(nullptr) : std::vector<Node*>();
        std::erase_if(
            targets, [&](Node* node) { return !host::Driver::isTouchable(*node) || !screen.contains(centerOf(node)); });
        // With nothing touchable in reach, or on the other half of the rolls, the point is a
        // random one on the visible screen.
        if (!targets.empty()) return centerOf(targets[dice() % targets.size()]);
        return screen.origin + screen.size.toVec2().scaled(Vec2{dice() % 1000, dice() % 1000} / 1000);
    };

    for (int frame = 0; frame < frameCount && !(stop && stop()); ++frame, frames()) {
        for (int id = 0; Finger & finger : fingers) {
            ++id;
            if (finger.frame < finger.length) {
                const Vec2 point = lerp(finger.from, finger.to, ++finger.frame / static_cast<float>(finger.length));
                const TouchPhase last = oneIn(12) ? TouchPhase::Cancelled : TouchPhase::Ended;
                if (finger.from != finger.to) move(point, id);
                if (finger.frame == finger.length) EventDispatcher::instance().dispatchTouch(last, id, point);
            } else if (oneIn(10 * id * id)) {
                const Vec2 from = pickPoint();
                const bool drags = oneIn(2);
                // The added 1 keeps the length above zero, for the division above: a drag lasts 1
                // to 40 frames, a tap 1 to 6.
                finger = {from, drags ? pickPoint() : from, 0, 1 + static_cast<int>(dice() % (drags ? 40 : 6))};
                down(from, id);
            }
        }
        // In the town the key would end the game, and the hammering with it.
        const auto isInTown = [&] { return find("house1") && !find("houseUI"); };
        if (mayLeave && oneIn(3000) && !isInTown()) pressBack();
        if (mayLeave && oneIn(2000)) {
            Director::instance().enterBackground();
            s_driver->enterForeground(static_cast<int>(dice() % 120'000));
        }
    }
    // Fingers may still be down when the loop ends, and would reach into whatever the test does
    // next.
    EventDispatcher::instance().cancelAllTouches();
}
