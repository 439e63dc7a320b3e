/*
 * Builds layout files as text for the tests of KVLayerJson and puts the results on the stage. The
 * helpers nest: object or widget makes one node from its options and its finished children,
 * writeLayout wraps such nodes into a complete 2.x file, and showLayout also loads it and adds it
 * to the scene. The constructor writes the pictures, skeleton and bitmap font that the layouts
 * refer to.
 */
#pragma once

#include <algorithm>

#include "framework/layout/KVLayerJson.h"
#include "tests/support/Stage.h"

namespace hollimo {

/// A stage with a few resources, and shorthands for writing layouts. In all their JSON, ' stands for ".
class LayoutStage : public Stage {
protected:
    static constexpr Color4B kRed{255, 0, 0, 255};
    static constexpr Color4B kBlue{0, 0, 255, 255};

    LayoutStage() {
        writePicture("red.png", 40, 20, kRed);
        writePicture("blue.png", 40, 20, kBlue);
        writePicture("rig/page.png", 8, 8, kBlue);
        // The atlas has Windows line ends and starts with an empty line, so the reader is
        // exercised on both.
        files.write("rig/doll.atlas",
                    "\r\npage.png\r\nsize: 8,8\r\nformat: RGBA8888\r\nfilter: Linear,Linear\r\nrepeat: none\r\n"
                    "body\r\n  rotate: false\r\n  xy: 0, 0\r\n  size: 8, 8\r\n  orig: 8, 8\r\n  offset: 0, 0\r\n");
        writeJson("rig/doll.json", R"({'bones': [{'name': 'root'}],
            'slots': [{'name': 'body', 'bone': 'root', 'attachment': 'body'}],
            'skins': {'default': {'body': {'body': {'width': 8, 'height': 8}}}, 'party': {}},
            'animations': {'wave': {'bones': {'root': {'rotate': [{'time': 0}, {'time': 1, 'angle': 9}]}}}}})");
        files.write("digits.fnt",
                    "common lineHeight=20 base=20 scaleW=40 scaleH=20 pages=1\npage id=0 file=\"digits.png\"\n"
                    "char id=55 x=0 y=0 width=10 height=20 xoffset=0 yoffset=0 xadvance=10 page=0\n");
        writePicture("digits.png", 40, 20, kRed);
    }

    // Every apostrophe becomes a double quote, so no text in a test may contain one. The file's
    // name is returned to let the call stand inside another, as in preload(writeLayout(...)).
    std::string writeJson(const std::string& file, std::string json) {
        std::ranges::replace(json, '\'', '"');
        files.write(file, json);
        return file;
    }

    /// A 2.x node object; `kind` is its "ctype" without the "ObjectData".
    static std::string object(const std::string& kind, const std::string& name, const std::string& options = {},
                              const std::vector<std::string>& children = {}) {
        // Options are given without a comma at the end; it is added only if there are any. For
        // example, object("Panel", "a", "'Tag': 7") gives {'ctype': 'PanelObjectData', 'Name':
        // 'a', 'Tag': 7,'Children': []}.
        return "{'ctype': '" + kind + "ObjectData', 'Name': '" + name + "', " + options + (options.empty() ? "" : ",") +
               "'Children': " + list(children) + "}";
    }

    // The keys are the frame objects as one text, separated by commas and without the brackets.
    static std::string timeline(int actionTag, const std::string& property, const std::string& keys) {
        return "{'ActionTag': " + std::to_string(actionTag) + ", 'Property': '" + property + "', 'Frames': [" + keys +
               "]}";
    }

    static std::string range(const std::string& name, int start, int end) {
        return "{'Name': '" + name + "', 'StartIndex': " + std::to_string(start) +
               ", 'EndIndex': " + std::to_string(end) + "}";
    }

    // Filled by position, as in {1, {timeline(...)}, {}}. The default {} means a duration of 0
    // without timelines or ranges.
    struct Animation {
        int duration;
        std::vector<std::string> timelines;
        std::vector<std::string> ranges;
    };

    // The children become those of a root node of the kind GameLayer, which the reader does not
    // list among the parts.
    std::string writeLayout(const std::string& file, const std::vector<std::string>& children,
                            const Animation& animation = {}) {
        return writeJson(file, "{'Content': {'Content': {'ObjectData': " + object("GameLayer", "root", "", children) +
                                   ", 'Animation': {'Duration': " + std::to_string(animation.duration) +
                                   ", 'Timelines': " + list(animation.timelines) +
                                   "}, 'AnimationList': " + list(animation.ranges) + "}}}");
    }

    // Writes the same file, layout.json, at each call. A nested layout can name it to form a
    // cycle.
    KVLayerJson* showLayout(const std::vector<std::string>& children, const Animation& animation = {}) {
        return showFile(writeLayout("layout.json", children, animation));
    }

    // For files that can be loaded: the result goes into the scene without a check. Tests of
    // refused files call KVLayerJson::create themselves.
    KVLayerJson* showFile(const std::string& file) {
        KVLayerJson* layout = KVLayerJson::create(file);
        scene->addChild(layout);
        return layout;
    }

    /// A 1.x widget.
    static std::string widget(const std::string& kind, const std::string& name, const std::string& options = {},
                              const std::vector<std::string>& children = {}) {
        // Unlike in a 2.x node, the name is one of the options here, so the comma goes in front of
        // the others.
        return "{'classname': '" + kind + "', 'options': {'name': '" + name + "'" + (options.empty() ? "" : ",") +
               options + "}, 'children': " + list(children) + "}";
    }

    // The keys come in the order of the layout's own list, with repeated names included.
    static std::vector<std::string> keysOf(const KVLayerJson* layout) {
        std::vector<std::string> keys;
        for (int i = 0; i < layout->getSubNodeCount(); ++i) keys.push_back(layout->getSubKeyByIndex(i));
        return keys;
    }

    // No items give "[]", and two give "[x,y]".
    static std::string list(const std::vector<std::string>& items) {
        std::string text;
        for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
        return "[" + text + "]";
    }
};

}  // namespace hollimo
