/*
 * Turns a line of text into a call on the driver or the engine, and the outcome into one JSON
 * object. execute reads the first word, looks it up in kCommands and passes the rest on in a
 * Request, which also collects the answer. A command returns false only for wrong words, which
 * yields its usage text; one that was understood but failed puts its reason in error and returns
 * true. Engine state is read at the moment of the call, so it shows the last frame that was run.
 */
#include "host/headless/Protocol.h"

#include <map>
#include <sstream>
#include <typeinfo>

#include <cxxabi.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Missing.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "framework/platform/KVUtils.h"
#include "host/headless/Driver.h"

using namespace engine;

namespace host {
namespace {

/// JSON can't carry bytes that are no UTF-8, so each broken character becomes a question mark.
std::string mendUtf8(const std::string& text) {
    std::string mended;
    rapidjson::MemoryStream bytes(text.data(), text.size());
    // Decode moves the stream past what it reads, so the bytes between start and the new position
    // are one character or one broken sequence. The bytes 41 FF 42 become "A?B".
    while (bytes.Tell() < text.size()) {
        const size_t start = bytes.Tell();
        unsigned code = 0;
        const bool isValid = rapidjson::UTF8<>::Decode(bytes, &code);
        mended += isValid ? text.substr(start, bytes.Tell() - start) : "?";
    }
    return mended;
}

/// The members of an answer, written as they are given.
class Answer {
public:
    // The object stays open from here until finish, so members can be added at any point in
    // between.
    Answer() { m_json.StartObject(); }

    template <class T>
    void set(const std::string& key, const T& value) {
        // The key goes through the string overload too, so it is mended and escaped like other
        // text.
        write(key);
        write(value);
    }

    // Closes the object, so it may be called once, after the last set.
    std::string finish() {
        m_json.EndObject();
        return m_text.GetString();
    }

private:
    void write(bool flag) { m_json.Bool(flag); }
    void write(int number) { m_json.Int(number); }
    void write(size_t number) { m_json.Uint64(number); }
    void write(double number) {
        // Three decimals are kept, so 16.66667 is written as 16.667. JSON has no infinity or NaN,
        // so these become null.
        std::isfinite(number) ? m_json.Double(std::round(number * 1000) / 1000) : m_json.Null();
    }
    void write(const std::string& text) {
        const std::string mended = mendUtf8(text);
        // The length is passed along, so a zero byte inside the text doesn't cut it short.
        m_json.String(mended.data(), mended.size());
    }
    // Written as a list of four: left edge, lower edge, width and height.
    void write(const Rect& box) { write(std::vector<double>{box.minX(), box.minY(), box.size.width, box.size.height}); }
    void write(const StoredValue& value) {
        std::visit([this](const auto& stored) { write(stored); }, value);
    }

    template <class T>
    void write(const std::vector<T>& list) {
        m_json.StartArray();
        // Overloads are chosen by element type, so a list of nodes comes back to the node overload
        // below, which is how the whole tree gets written.
        for (const T& element : list) write(element);
        m_json.EndArray();
    }

    void write(const StoredValues& values) {
        m_json.StartObject();
        for (const auto& [key, value] : values) set(key, value);
        m_json.EndObject();
    }

    void write(const Driver::SentAction& action) {
        m_json.StartArray();
        write(action.code);
        write(action.text);
        m_json.EndArray();
    }

    // Writes the node and, through its children, everything below it. Nodes that are no labels get
    // an empty text, so each object has the same members.
    void write(const RefPtr<Node>& node) {
        const auto* label = dynamic_cast<const Label*>(node.get());
        m_json.StartObject();
        set("class", classOf(*node));
        set("name", node->getName());
        set("box", node->getWorldBoundingBox());
        set("visible", node->isVisible());
        set("touchable", Driver::isTouchable(*node));
        set("text", label ? label->getString() : std::string());
        set("children", node->getChildren());
        m_json.EndObject();
    }

    /// Without its namespaces.
    static std::string classOf(const Node& node) {
        // The demangler allocates this buffer with malloc, so it is copied into a string and then
        // released with free.
        char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
        const std::string name = demangled;
        std::free(demangled);
        // The search for the last colon starts at the first "<", so colons inside template
        // arguments don't count: "a::Box<b::C>" gives "Box<b::C>". Without a colon, npos + 1 is 0
        // and the whole name stays.
        return name.substr(name.rfind(':', name.find('<')) + 1);
    }

    rapidjson::StringBuffer m_text;
    // Declared after m_text, because the writer is built on that buffer.
    rapidjson::Writer<rapidjson::StringBuffer> m_json{m_text};
};

/// One command on its way: the words after its name, and the answer.
struct Request {
    Driver& driver;
    std::istringstream words;
    Answer answer = {};
    std::string error = {};

    /// Reads these values; nothing may be left over.
    template <class... Values>
    bool read(Values&... values) {
        // A missing or malformed value stops the reading, and so do surplus words: for one number,
        // "12" passes and "12 x" fails.
        return (words >> ... >> values) && rest().empty();
    }

    // Takes the remainder of the line with its inner spaces, so file names may contain them. If
    // only blanks are left, the result is empty.
    std::string rest() {
        std::string text;
        std::getline(words >> std::ws, text);
        return text.erase(text.find_last_not_of(" \t\r") + 1);
    }

    /// A command that was well-formed but did not work.
    bool failUnless(bool worked, std::string reason) {
        if (!worked) error = std::move(reason);
        // True means that the words were right. False would make execute replace the reason with
        // the usage text.
        return true;
    }
};

// Each command answers false when its words are wrong.

bool frames(Request& request) {
    int count = 0;
    if (!request.read(count) || count < 0) return false;
    std::vector<double> times = request.driver.runFrames(count);
    std::sort(times.begin(), times.end());
    // For an even count this is the upper of the two middle times: of four, the third smallest.
    // Zero frames are allowed and give 0.
    request.answer.set("medianMs", times.empty() ? 0 : times[times.size() / 2]);
    request.answer.set("worstMs", times.empty() ? 0 : times.back());
    return true;
}

bool skip(Request& request) {
    int count = 0;
    if (!request.read(count) || count < 0) return false;
    request.driver.skipFrames(count);
    return true;
}

// The phase is a template argument, so that each of the four touch commands is a plain function
// that fits the table.
template <TouchPhase phase>
bool finger(Request& request) {
    int id = 0;
    Vec2 point;
    if (!request.read(id, point.x, point.y)) return false;
    EventDispatcher::instance().dispatchTouch(phase, id, point);
    return true;
}

bool key(Request& request) {
    const std::string name = request.rest();
    if (name != "back" && name != "menu") return false;
    EventDispatcher::instance().dispatchKey(name == "back" ? Key::Back : Key::Menu);
    return true;
}

bool background(Request& /*request*/) {
    Director::instance().enterBackground();
    return true;
}

bool foreground(Request& request) {
    int milliseconds = 0;
    if (!request.read(milliseconds) || milliseconds < 0) return false;
    request.driver.enterForeground(milliseconds);
    return true;
}

bool callback(Request& request) {
    int result = 0;
    int type = 0;
    // The result and the type come first because the text is whatever follows, spaces included; it
    // may be empty.
    if (!(request.words >> result >> type)) return false;
    hollimo::KVUtils::onPlatformAnswer(result, request.rest(), type);
    return true;
}

bool page(Request& request) {
    int number = 0;
    int performer = 1;
    // The performer may be left out and is then 1. Only if something follows the page number must
    // it be exactly one more number.
    if (!(request.words >> number) || (!(request.words >> std::ws).eof() && !request.read(performer))) return false;
    return request.failUnless(request.driver.gotoPage(number, performer), "there is no such page or performer");
}

bool layout(Request& request) {
    const std::string file = request.rest();
    // A missing name asks for the usage text, while a layout that can't be read reports its own
    // reason.
    return !file.empty() && request.failUnless(request.driver.showLayout(file), "cannot read the layout " + file);
}

bool state(Request& request) {
    request.answer.set("page", request.driver.getPage());
    request.answer.set("nodes", Node::getAliveCount());
    request.answer.set("drawCalls", Renderer::instance().getDrawCalls());
    request.answer.set("textureBytes", Texture::getBytesInUse());
    request.answer.set("sounds", AudioEngine::instance().getPlayingFiles());
    // Taking the actions empties the list, so each one appears in a single answer.
    request.answer.set("actions", request.driver.takeSentActions());
    request.answer.set("missing", getMissing());
    return true;
}

bool tree(Request& request) {
    // Holds a reference to the scene while its tree is written.
    const RefPtr<Node> root = Director::instance().getRunningScene();
    if (root) request.answer.set("root", root);
    return request.failUnless(root, "no scene is running");
}

bool store(Request& request) {
    request.answer.set("values", KeyValueStore::instance().getValues());
    return true;
}

bool shot(Request& request) {
    const std::string file = request.rest();
    return !file.empty() && request.failUnless(request.driver.saveScreenshot(file), "cannot write " + file);
}

struct Command {
    bool (*run)(Request&);
    const char* usage;
};

// The names are what a caller types. The second text lists the words that must follow and is shown
// when the command returns false.
const std::map<std::string, Command> kCommands = {
    {"frames", {frames, "N"}},
    {"skip", {skip, "N"}},
    {"down", {finger<TouchPhase::Began>, "ID X Y"}},
    {"move", {finger<TouchPhase::Moved>, "ID X Y"}},
    {"up", {finger<TouchPhase::Ended>, "ID X Y"}},
    {"cancel", {finger<TouchPhase::Cancelled>, "ID X Y"}},
    {"key", {key, "back|menu"}},
    {"background", {background, ""}},
    {"foreground", {foreground, "MS"}},
    {"callback", {callback, "RESULT TYPE TEXT"}},
    {"page", {page, "N [PERFORMER]"}},
    {"layout", {layout, "FILE"}},
    {"state", {state, ""}},
    {"tree", {tree, ""}},
    {"store", {store, ""}},
    {"shot", {shot, "FILE"}},
};

}  // namespace

std::string Protocol::execute(const std::string& line) {
    Request request{m_driver, std::istringstream(line)};
    std::string name;
    // An empty line leaves the name empty, and so ends as an unknown command.
    request.words >> name;

    // The table is searched first. "quit" isn't in it because it changes the protocol's own flag,
    // which a Request can't reach.
    if (const auto command = kCommands.find(name); command != kCommands.end()) {
        if (!command->second.run(request)) request.error = "usage: " + name + " " + command->second.usage;
    } else if (name == "quit") {
        m_quit = true;
    } else {
        request.error = "unknown command: " + name;
    }

    // Written last, since only now is it known whether the command worked. Members that it set
    // before failing stay in the answer.
    request.answer.set("ok", request.error.empty());
    if (!request.error.empty()) request.answer.set("error", request.error);
    return request.answer.finish();
}

}  // namespace host
