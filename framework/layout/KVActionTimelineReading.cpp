/*
 * Turns the animation part of a parsed 2.x layout into a KVActionTimeline. Control runs from
 * createActionTimeline, which checks the content and takes over duration, speed and named ranges,
 * to readTimeline for each item of "Timelines". There the item's "Property" selects a function in
 * kFrameReaders, which builds the keys; frame index, tween flag and easing are then set in one
 * place for all kinds of key. An item that can't be read is logged and skipped, so it doesn't cost
 * the layout its other timelines.
 */
#include <map>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/timeline/Frames.h"
#include "engine/timeline/Timeline.h"
#include "framework/layout/JsonValues.h"
#include "framework/layout/KVActionTimeline.h"
#include "framework/layout/KVInnerActionFrame.h"
#include "framework/nodes/KVSpriteImageView.h"

namespace hollimo {
namespace {

using namespace jsonValues;
using FramePtr = std::unique_ptr<Frame>;

/// A texture key that also knows image views and buttons, which stretch their picture over a size of their own.
struct PictureFrame final : ValueFrame<PictureFrame, std::string> {
    using ValueFrame::ValueFrame;

    // Nodes of other classes, and names for which no file exists, take the ordinary way of
    // TextureFrame.
    static void apply(Node& node, const std::string& name) {
        auto* view = dynamic_cast<KVSpriteImageView*>(&node);
        if (!view || !FileUtils::instance().isFileExist(name)) return TextureFrame::apply(node, name);
        // The size is taken before the new picture is loaded and put back afterwards: a 200x60
        // view that gets a 64x64 picture stays 200x60. An empty size isn't put back, or the view
        // would stay invisible.
        const Size size = view->getContentSize();
        view->initWithFile(name);
        if (!size.isEmpty()) view->setContentSize(size);
    }
};

FramePtr readVisibleFrame(const Json& key) {
    return std::make_unique<VisibleFrame>(key.getBool("Value", true));
}
FramePtr readPositionFrame(const Json& key) {
    return std::make_unique<PositionFrame>(readPoint(key));
}
FramePtr readScaleFrame(const Json& key) {
    return std::make_unique<ScaleFrame>(readPoint(key));
}
FramePtr readRotationSkewFrame(const Json& key) {
    return std::make_unique<RotationSkewFrame>(readPoint(key));
}
FramePtr readAnchorPointFrame(const Json& key) {
    return std::make_unique<AnchorPointFrame>(readPoint(key));
}
FramePtr readColorFrame(const Json& key) {
    return std::make_unique<ColorFrame>(readColor(key["Color"]));
}
FramePtr readAlphaFrame(const Json& key) {
    return std::make_unique<AlphaFrame>(readByte(key["Value"]));
}
FramePtr readZOrderFrame(const Json& key) {
    return std::make_unique<ZOrderFrame>(key.getInt("Value"));
}
FramePtr readEventFrame(const Json& key) {
    return std::make_unique<EventFrame>(key.getString("Value"));
}

FramePtr readTextureFrame(const Json& key) {
    const Json& file = key["TextureFile"];
    // Only "Normal" names a file of its own; for every other type the name comes from "Plist" and
    // goes to TextureFrame without a path lookup.
    if (file.getString("Type") != "Normal") return std::make_unique<TextureFrame>(file.getString("Plist"));
    // A file that doesn't exist keeps its name, under which it is reported when the key is reached.
    const std::string fullPath = FileUtils::instance().fullPathForFilename(readPath(file));
    return std::make_unique<PictureFrame>(fullPath.empty() ? readPath(file) : fullPath);
}

FramePtr readInnerActionFrame(const Json& key) {
    const std::string type = key.getString("InnerActionType");
    // An unknown or absent type ends as SingleFrame. The start and end index aren't read here, so
    // they keep the defaults of InnerAction, and without an animation name all frames are played.
    return std::make_unique<KVInnerActionFrame>(InnerAction{
        .type = type == "LoopAction"     ? InnerActionType::Loop
                : type == "NoLoopAction" ? InnerActionType::NoLoop
                                         : InnerActionType::SingleFrame,
        .singleFrameIndex = key.getInt("SingleFrameIndex"),
        .enterByName = true,
        .animationName = key.getString("CurrentAniamtionName", InnerAction::kAllFrames),
    });
}

// To support a further property, add its reader here; readTimeline needs no change. The map's keys
// are views, so they must be literals or other text that outlives the map.
const std::map<std::string_view, FramePtr (*)(const Json&)> kFrameReaders = {
    {"VisibleForFrame", readVisibleFrame},
    {"Position", readPositionFrame},
    {"Scale", readScaleFrame},
    {"RotationSkew", readRotationSkewFrame},
    {"AnchorPoint", readAnchorPointFrame},
    {"CColor", readColorFrame},
    {"Alpha", readAlphaFrame},
    {"ZOrder", readZOrderFrame},
    {"FrameEvent", readEventFrame},
    {"FileData", readTextureFrame},
    {"ActionValue", readInnerActionFrame},
};

}  // namespace

KVActionTimeline* KVActionTimeline::createActionTimeline(const Json& content, const std::string& file) {
    const Json& animation = content["Animation"];
    // A duration below 1 quietly means no animation. If "Animation" itself is absent, the next
    // check catches it, and that one logs a warning.
    if (animation.isObject() && animation.getInt("Duration") < 1) return nullptr;
    if (!animation["Timelines"].isArray() || !content["AnimationList"].isArray()) {
        logWarning("%s: the animation is left out: it lacks \"Timelines\" or \"AnimationList\"", file.c_str());
        return nullptr;
    }

    auto* action = create<KVActionTimeline>();
    action->setDuration(animation.getInt("Duration"));
    action->setTimeSpeed(animation.getFloat("Speed", 1));
    for (const Json& range : content["AnimationList"]) {
        action->addRange(range.getString("Name"), {range.getInt("StartIndex"), range.getInt("EndIndex")});
    }
    for (const Json& item : animation["Timelines"]) {
        if (auto timeline = readTimeline(item)) {
            action->addTimeline(std::move(timeline));
        } else {
            logWarning("%s: a timeline is left out: it lacks \"Property\" or \"Frames\"", file.c_str());
        }
    }
    return action;
}

std::unique_ptr<Timeline> KVActionTimeline::readTimeline(const Json& json) {
    if (!json["Property"].isString() || !json["Frames"].isArray()) return nullptr;
    auto timeline = std::make_unique<Timeline>(json.getInt("ActionTag"));
    const auto reader = kFrameReaders.find(json.getString("Property"));
    // An unknown property gives a timeline without keys rather than null, so the caller adds it
    // and logs nothing.
    if (reader == kFrameReaders.end()) return timeline;

    for (const Json& key : json["Frames"]) {
        FramePtr frame = reader->second(key);
        frame->setFrameIndex(key.getInt("FrameIndex"));
        // Keys tween unless the file says otherwise.
        frame->setTween(key.getBool("Tween", true));
        if (key.has("EasingData")) readFrameEasingData(*frame, key);
        timeline->addFrame(std::move(frame));
    }
    return timeline;
}

void KVActionTimeline::readFrameEasingData(Frame& frame, const Json& json) {
    frame.setTweenType(json["EasingData"].getInt("Type"));
    std::vector<float> parameters;
    for (const Json& point : json["Points"]) {
        // The points are laid out flat, x before y: (0.2, 0.4) and (0.6, 1) become 0.2, 0.4, 0.6,
        // 1.
        parameters.insert(parameters.end(), {point.getFloat("X"), point.getFloat("Y")});
    }
    frame.setEasingParameters(std::move(parameters));
}

}  // namespace hollimo
