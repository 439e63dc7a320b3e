#pragma once

#include <concepts>
#include <string>
#include <vector>

namespace hollimo {

using SoundIds = std::vector<std::string>;

/// A gate in front of `Common::sound`: it plays only while it is open, and can give way to other sounds. Every `play`
/// answers `kRefused` when it holds the sound back, and otherwise what the controller answers.
class YVSound {
public:
    static constexpr int kRefused = 0;

    virtual ~YVSound() = default;

    /// A gate starts out closed.
    virtual void setOpen(bool open) { m_open = open; }
    virtual bool isOpen() const { return m_open; }

    /// These ignore the gate. A list is playing when any of its ids is; a null list is an empty one.
    static bool isPlaying(const std::string& id);
    static bool isPlaying(const SoundIds* ids);
    static void stop(const std::string& id);
    static void stop(const SoundIds* ids);

    int play(const std::string& id, bool skipIfPlaying = false);
    int play(const std::string& id, const SoundIds* blockers, bool skipIfPlaying);
    /// Plays one of the ids, drawn at random.
    int play(const SoundIds& ids, bool blockIfAnyPlaying, bool skipIfPlaying);

    /// With any number of blockers, each an id or a pointer to a list.
    template <class... Blockers>
    int play(const std::string& id, bool skipIfPlaying, const Blockers&... blockers) {
        return (isPlaying(blockers) || ...) ? kRefused : play(id, skipIfPlaying);
    }
    template <class... Blockers>
    int play(const SoundIds& ids, bool blockIfAnyPlaying, bool skipIfPlaying, const Blockers&... blockers) {
        return (isPlaying(blockers) || ...) ? kRefused : play(ids, blockIfAnyPlaying, skipIfPlaying);
    }

    /// Any of the forms above, only when the condition holds.
    template <class... Arguments>
    int play(std::same_as<bool> auto condition, const Arguments&... arguments) {
        return condition ? play(arguments...) : kRefused;
    }

private:
    bool m_open = false;
};

}  // namespace hollimo
